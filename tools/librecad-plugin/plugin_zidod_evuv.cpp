// SPDX-License-Identifier: GPL-2.0-or-later
#include "plugin_zidod_evuv.hpp"

#include <QMessageBox>

#include "sessao_librecad.hpp"

namespace zidod {

QString TPluginZidodEvuv::name() const { return kEntradaMenu; }

PluginCapabilities TPluginZidodEvuv::getCapabilities() const {
  PluginCapabilities capacidades;
  capacidades.menuEntryPoints << PluginMenuLocation("plugins_menu", kEntradaMenu);
  return capacidades;
}

void TPluginZidodEvuv::execComm(Document_Interface* doc, QWidget* parent, QString) {
  // One session at a time: the entry chosen again shows the one that runs.
  if (TSessaoLibreCad* sessao = TSessaoLibreCad::Atual()) {
    sessao->Mostrar();
    return;
  }
  if (!doc || !parent) return;
  TSessaoLibreCad sessao(*doc, *parent);
  sessao.Executar();
}

}  // namespace zidod
