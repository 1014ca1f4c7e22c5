/*
 * Serves automation objects over a local socket, one line of text per request and per answer.
 * Escutar binds the socket's path, NovaConexao gives each client its own TServidorAutomacao and
 * TDivisorLinhas, and Ler feeds the bytes that arrive to the divider and answers each complete
 * line in turn. The flag emCurso_ is shared by all connections, so only one call runs at a time. A
 * line read while a call is still running is refused. While a call runs, a timer sends a progress
 * line every second.
 */
#include "servidor_local.hpp"

#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include "platform/pasta_privada.hpp"
#include "cad/protocolo_json.hpp"
#include "servidor_automacao.hpp"

namespace zidod {

namespace {

// Period of the progress line sent while a call runs.
constexpr int kIntervaloAndamentoMs = 1000;

void Escrever(QLocalSocket& socket, const std::string& linha) {
  // flush pushes the line out without waiting for the event loop to write it.
  socket.write(linha.data(), static_cast<qint64>(linha.size()));
  socket.flush();
}

}  // namespace

// State of one client, kept through a shared_ptr so that Ler can hold it while the connection is
// removed.
struct TServidorLocal::tConexao {
  TServidorAutomacao servidor;
  TDivisorLinhas divisor;
};

TServidorLocal::TServidorLocal(TCadSubstituto& cad, QObject* pai)
    : QObject(pai), cad_(cad), codificador_(std::make_shared<const TCodificadorJson>()) {
  connect(&servidor_, &QLocalServer::newConnection, this, &TServidorLocal::NovaConexao);
}

TServidorLocal::~TServidorLocal() = default;

// Returns an empty string once listening, otherwise the message to show. If the name is in use, a
// test connection tells the two cases apart: an answer within 1000 ms means a live program owns
// it. A path with no answer is taken as left over, removed and listened on again.
QString TServidorLocal::Escutar(const QString& nome) {
  QString caminho;
  try {
    caminho = QString::fromStdString(CaminhoSocketCad(nome.toStdString()));
  } catch (const ErroPastaPrivada& e) {
    return QString::fromStdString(e.what());
  }
  // The folder is the user's alone: the socket needs no permissions of its
  // own, and a name taken shows as such.
  if (servidor_.listen(caminho)) return {};
  if (servidor_.serverError() != QAbstractSocket::AddressInUseError)
    return "não foi possível escutar em " + caminho + ": " + servidor_.errorString();
  QLocalSocket outro;
  outro.connectToServer(caminho);
  if (outro.waitForConnected(1000)) return "Outro programa já atende como " + nome + ".";
  if (QLocalServer::removeServer(caminho) && servidor_.listen(caminho)) return {};
  return "o nome " + nome + " está tomado por " + caminho +
         ", que não é um socket abandonado e não pode ser removido.";
}

void TServidorLocal::NovaConexao() {
  // One newConnection signal can stand for several clients, so every pending one is taken.
  while (QLocalSocket* socket = servidor_.nextPendingConnection()) {
    // Busy is asked again on each call, not captured once.
    TServidorAutomacao servidor(cad_.Aplicacao(), [this] { return cad_.Ocupado(); }, codificador_);
    conexoes_[socket] = std::make_shared<tConexao>(tConexao{std::move(servidor), {}});
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Ler(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      // Drops only the map's reference; a Ler still running keeps its own copy.
      conexoes_.erase(socket);
      socket->deleteLater();
    });
  }
}

void TServidorLocal::Ler(QLocalSocket* socket) {
  const auto i = conexoes_.find(socket);
  if (i == conexoes_.end()) return;
  // Kept alive even if the connection ends while a call runs on.
  const std::shared_ptr<tConexao> conexao = i->second;
  // Becomes null if the socket is deleted while Responder runs, for example by the deleteLater of
  // a disconnect.
  const QPointer<QLocalSocket> guarda(socket);
  conexao->divisor.Acrescentar(socket->readAll().toStdString());
  while (const std::optional<std::string> linha = conexao->divisor.ProximaLinha()) {
    // True only when Ler is entered again, for any connection, while an earlier Responder still
    // runs. That line gets Recusar's answer instead of a second call.
    if (emCurso_) {
      Escrever(*socket, conexao->servidor.Recusar(*linha));
      continue;
    }
    QTimer andamento;
    andamento.setInterval(kIntervaloAndamentoMs);
    // Built once before the call, carrying the request's id, or 0 when the line has none.
    const std::string linhaAndamento =
        conexao->servidor.Andamento(codificador_->IdDoPedido(*linha).value_or(0));
    // Captures the guard rather than the raw socket, so a tick after the socket is gone writes
    // nothing.
    connect(&andamento, &QTimer::timeout, this, [guarda, linhaAndamento] {
      if (guarda) Escrever(*guarda, linhaAndamento);
    });
    andamento.start();
    emCurso_ = true;
    const std::string resposta = conexao->servidor.Responder(*linha);
    emCurso_ = false;
    andamento.stop();
    // The socket is gone, so the answer and any lines still buffered are dropped.
    if (!guarda) return;
    Escrever(*socket, resposta);
  }
  // Once the divider reports Excedido, the client is disconnected after the lines already split
  // off have been answered.
  if (conexao->divisor.Excedido()) socket->disconnectFromServer();
}

}  // namespace zidod
