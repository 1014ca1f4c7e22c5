// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/servidor_local.hpp"

#include <QLocalSocket>
#include <QTimer>

#include "cad/protocolo_json.hpp"
#include "cad/servidor_automacao.hpp"
#include "platform/pasta_privada.hpp"

namespace zidod {

namespace {

// Interval between the progress lines sent while a call runs on.
constexpr int kIntervaloAndamentoMs = 1000;

void Escrever(QLocalSocket& socket, const std::string& linha) {
  // The number of bytes written is not checked. flush tries to send them now rather than on a
  // later pass of the event loop.
  socket.write(linha.data(), static_cast<qint64>(linha.size()));
  socket.flush();
}

}  // namespace

// Per-connection state: its own automation server, and a line splitter that holds a partial line
// between reads.
struct TServidorLocal::tConexao {
  TServidorAutomacao servidor;
  TDivisorLinhas divisor;
};

TServidorLocal::TServidorLocal(std::shared_ptr<TObjetoAutomacao> aplicacao, std::function<bool()> ocupado, QObject* pai)
    : QObject(pai),
      aplicacao_(std::move(aplicacao)),
      ocupado_(std::move(ocupado)),
      codificador_(std::make_shared<const TCodificadorJson>()) {
  // One newConnection signal may stand for several connections, which NovaConexao drains.
  connect(&servidor_, &QLocalServer::newConnection, this, &TServidorLocal::NovaConexao);
}

TServidorLocal::~TServidorLocal() { Encerrar(); }

TServidorLocal::tEscuta TServidorLocal::Escutar(const QString& nome) {
  const auto impossivel = [this](const QString& motivo) {
    motivo_ = motivo;
    return tEscuta::impossivel;
  };
  QString caminho;
  try {
    caminho = QString::fromStdString(CaminhoSocketCad(nome.toStdString()));
  } catch (const ErroPastaPrivada& e) {
    return impossivel(QString::fromStdString(e.what()));
  }
  // Cleared only once the path is known. A failure above keeps the new reason instead.
  motivo_.clear();
  // The folder is the user's alone: the socket needs no permissions of its
  // own, and a name taken shows as such.
  if (servidor_.listen(caminho)) return tEscuta::escutando;
  if (servidor_.serverError() != QAbstractSocket::AddressInUseError)
    return impossivel("não foi possível escutar em " + caminho + ": " + servidor_.errorString());
  // Probe: if something accepts within one second, a live program serves this name.
  QLocalSocket outro;
  outro.connectToServer(caminho);
  if (outro.waitForConnected(1000)) {
    motivo_ = "Outro programa já atende como " + nome + ".";
    return tEscuta::atendidoPorOutro;
  }
  // Nobody answered, so the socket file is treated as left behind. It is removed and listening is
  // tried once more; if either step fails, the name counts as taken.
  if (QLocalServer::removeServer(caminho) && servidor_.listen(caminho)) return tEscuta::escutando;
  return impossivel("o nome " + nome + " está tomado por " + caminho +
                    ", que não é um socket abandonado e não pode ser removido.");
}

void TServidorLocal::Encerrar() {
  servidor_.close();
  // Taken out first: closing a socket reports its end, which must find
  // nothing left to do.
  std::map<QLocalSocket*, std::shared_ptr<tConexao>> conexoes;
  conexoes.swap(conexoes_);
  for (const auto& [socket, conexao] : conexoes) Fechar(socket);
}

void TServidorLocal::Fechar(QLocalSocket* socket) {
  // Cuts every signal from the socket to this object, including the lambdas set up in NovaConexao,
  // so abort's disconnection no longer erases or closes the socket again. deleteLater is used
  // because Fechar can run inside one of that socket's own signals.
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void TServidorLocal::NovaConexao() {
  while (QLocalSocket* socket = servidor_.nextPendingConnection()) {
    TServidorAutomacao servidor(aplicacao_, ocupado_, codificador_);
    // Held by shared_ptr so that a Ler under way keeps the connection after its entry is erased.
    conexoes_[socket] = std::make_shared<tConexao>(tConexao{std::move(servidor), {}});
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Ler(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      conexoes_.erase(socket);
      Fechar(socket);
    });
  }
}

void TServidorLocal::Ler(QLocalSocket* socket) {
  const auto i = conexoes_.find(socket);
  if (i == conexoes_.end()) return;
  // Kept alive even if the connection ends while a call runs on.
  const std::shared_ptr<tConexao> conexao = i->second;
  // False once the connection has ended or the server closed, also should a
  // new connection come to have the same socket address.
  const auto aberta = [this, socket, conexao] {
    const auto j = conexoes_.find(socket);
    return j != conexoes_.end() && j->second == conexao;
  };
  conexao->divisor.Acrescentar(socket->readAll().toStdString());
  // Complete lines are answered in order. A partial tail stays in the divisor until more bytes
  // arrive.
  while (const std::optional<std::string> linha = conexao->divisor.ProximaLinha()) {
    // True when this Ler was re-entered from events handled during another Responder, on this
    // connection or another. The new line then gets a refusal instead of a nested call.
    if (emCurso_) {
      Escrever(*socket, conexao->servidor.Recusar(*linha));
      continue;
    }
    QTimer andamento;
    andamento.setInterval(kIntervaloAndamentoMs);
    // Built before the call, using the request's id, or 0 when IdDoPedido finds none.
    const std::string linhaAndamento = conexao->servidor.Andamento(codificador_->IdDoPedido(*linha).value_or(0));
    connect(&andamento, &QTimer::timeout, this, [socket, aberta, linhaAndamento] {
      if (aberta()) Escrever(*socket, linhaAndamento);
    });
    andamento.start();
    emCurso_ = true;
    const std::string resposta = conexao->servidor.Responder(*linha);
    emCurso_ = false;
    andamento.stop();
    // If the connection ended during the call, the answer and any lines still buffered are
    // dropped, since the socket is already closed.
    if (!aberta()) return;
    Escrever(*socket, resposta);
  }
  // An over-long line ends the connection. The disconnected handler then erases the entry and
  // closes the socket.
  if (conexao->divisor.Excedido()) socket->disconnectFromServer();
}

}  // namespace zidod
