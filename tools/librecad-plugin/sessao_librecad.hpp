// SPDX-License-Identifier: GPL-2.0-or-later
// A session: from the menu entry until "Desligar", or until the drawing or
// LibreCAD is closed, the drawing's automation objects are served on the CAD
// link's socket, under the first of the editor's class names that no other
// program answers. The session waits with LibreCAD's events running, so that
// LibreCAD stays usable meanwhile.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QWidget>

class Document_Interface;

namespace zidod {

class TServidorLocal;

inline constexpr const char* kTituloSessao = "Ligado ao Editor de Zidod Evuv";

class TSessaoLibreCad : public QObject {
 public:
  // `principal` is LibreCAD's main window.
  TSessaoLibreCad(Document_Interface& doc, QWidget& principal);

  // Runs the session; returns once it has ended. A close of the drawing or of
  // LibreCAD that ended it is carried out after the return, once LibreCAD is
  // done with the drawing the session served.
  void Executar();

  // The session that runs now, if any: the menu entry starts no second one.
  static TSessaoLibreCad* Atual();
  void Mostrar();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Encerrar();
  void CancelarSelecao();

  Document_Interface& doc_;
  QPointer<QWidget> principal_;
  QPointer<QWidget> desenho_;
  QPointer<QWidget> janela_;
  QPointer<QWidget> fecharDepois_;
  QEventLoop laco_;
  TServidorLocal* servidor_ = nullptr;  // while the session serves
};

}  // namespace zidod
