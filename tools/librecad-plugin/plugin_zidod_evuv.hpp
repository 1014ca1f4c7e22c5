// SPDX-License-Identifier: GPL-2.0-or-later
// The LibreCAD plugin: its menu entry starts a session that serves the
// drawing to the Editor de Zidod Evuv over the CAD link.
#pragma once

#include <QObject>
#include <QString>

#include "qc_plugininterface.h"

namespace zidod {

inline constexpr const char* kEntradaMenu = "Ligar ao Editor de Zidod Evuv";

class TPluginZidodEvuv : public QObject, public QC_PluginInterface {
  Q_OBJECT
  Q_INTERFACES(QC_PluginInterface)
  Q_PLUGIN_METADATA(IID LC_DocumentInterface_iid FILE "zidod_evuv.json")

 public:
  QString name() const override;
  PluginCapabilities getCapabilities() const override;
  void execComm(Document_Interface* doc, QWidget* parent, QString cmd) override;
};

}  // namespace zidod
