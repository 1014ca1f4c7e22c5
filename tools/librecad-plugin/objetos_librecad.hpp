// SPDX-License-Identifier: GPL-2.0-or-later
// The automation objects of one LibreCAD drawing, reached through LibreCAD's
// plugin interface: the members the editor calls, and Count and Item on the
// model space, which list what the drawing holds. An entity is read once,
// when it is picked or listed, so that nothing read later reaches into a
// drawing that may have changed.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <string>

#include "cad/automacao.hpp"

class Document_Interface;
class QWidget;

namespace zidod {

inline constexpr const char* kPromptSelecao = "Selecione a polilinha e tecle Enter";

class TDesenhoLibreCad {
 public:
  // `principal` is LibreCAD's main window, `desenho` the drawing's window.
  TDesenhoLibreCad(Document_Interface& doc, QWidget& principal, QWidget& desenho);
  ~TDesenhoLibreCad();
  TDesenhoLibreCad(const TDesenhoLibreCad&) = delete;
  TDesenhoLibreCad& operator=(const TDesenhoLibreCad&) = delete;

  std::shared_ptr<TObjetoAutomacao> Aplicacao() const { return aplicacao_; }

  // Busy while LibreCAD shows a modal window (a dialog of a command).
  bool Ocupado() const;
  // From now on every call fails: the drawing is no longer reached.
  void Desligar() { doc_ = nullptr; }

  // The interface to the drawing; fails once the session has ended.
  Document_Interface& Doc() const;
  std::string Caption() const;
  // LibreCAD's window comes to the front, for the user to pick there.
  void TrazerParaFrente() const;
  std::string NomeDesenho() const;

 private:
  Document_Interface* doc_;
  QPointer<QWidget> principal_;
  QPointer<QWidget> desenho_;
  std::shared_ptr<TObjetoAutomacao> aplicacao_;
};

}  // namespace zidod
