// SPDX-License-Identifier: GPL-2.0-or-later
// A CAD's automation objects served on a local socket named after one of its
// class names, in the folder of CaminhoSocketCad: the CAD stand-in and the
// LibreCAD plugin both serve this way (this file builds with Qt 5 and Qt 6).
// A call that runs on (a selection) keeps the event loop going and tells its
// client so every second; a request arriving meanwhile is refused as busy, as
// a CAD in the middle of a command does.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

#include "cad/automacao.hpp"
#include "cad/protocolo.hpp"

class QLocalSocket;

namespace zidod {

class TServidorLocal : public QObject {
  Q_OBJECT

 public:
  // While `ocupado` holds, every request is refused as busy.
  TServidorLocal(std::shared_ptr<TObjetoAutomacao> aplicacao, std::function<bool()> ocupado, QObject* pai = nullptr);
  ~TServidorLocal() override;

  enum class tEscuta { escutando, atendidoPorOutro, impossivel };
  // Listens under `nome`. The socket a program that ended abruptly left
  // behind is taken over; one that a running program serves is not
  // (atendidoPorOutro), nor anything else of that name, nor a socket folder
  // open to others (impossivel). Motivo() then says why.
  tEscuta Escutar(const QString& nome);
  const QString& Motivo() const { return motivo_; }

  // Stops listening and closes every connection: the clients see the CAD gone.
  void Encerrar();

  // Whether a call runs on (a selection) now.
  bool EmCurso() const { return emCurso_; }

 private:
  struct tConexao;
  void NovaConexao();
  void Ler(QLocalSocket* socket);
  void Fechar(QLocalSocket* socket);

  std::shared_ptr<TObjetoAutomacao> aplicacao_;
  std::function<bool()> ocupado_;
  std::shared_ptr<const TCodificadorMensagens> codificador_;
  QLocalServer servidor_;
  std::map<QLocalSocket*, std::shared_ptr<tConexao>> conexoes_;
  QString motivo_;
  bool emCurso_ = false;
};

}  // namespace zidod
