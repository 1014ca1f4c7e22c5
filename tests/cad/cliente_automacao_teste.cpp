/*
 * Tests the client side of the automation link, AplicacaoRemota, against a scripted line channel.
 * TCanalRoteiro records every line sent and every deadline asked for, and answers from a queue
 * where nullopt is silence and kFechado is a closed connection. Each case builds a fresh script,
 * runs calls, then checks the decoded requests, the failure kinds that FalhaDe reports, and
 * whether a failure that leaves both sides out of step stops any further sending.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "apoio/falha_automacao.hpp"
#include "cad/aviso_cad.hpp"
#include "cad/cliente_automacao.hpp"
#include "cad/protocolo_json.hpp"
#include "cad_falso.hpp"

namespace zidod {
namespace {

using namespace std::chrono_literals;

// Answers each line received with the next of its script: a line, silence
// until the deadline, or a closed connection.
struct tRoteiro {
  // The lines the client sent, in order.
  std::vector<std::string> enviadas;
  // Consumed from the front, one per ReceberLinha.
  std::deque<std::optional<std::string>> respostas;
  // One entry per ReceberLinha call, so it also counts how many lines the client waited for.
  std::vector<std::chrono::milliseconds> prazos;
};
// A script entry equal to this throws as a closed connection would.
constexpr const char* kFechado = "<fechado>";
// Shared by the clients and by the checks that decode what they sent.
const auto kJson = std::make_shared<const TCodificadorJson>();

class TCanalRoteiro : public TCanalLinhas {
 public:
  explicit TCanalRoteiro(tRoteiro& r) : r_(r) {}
  void Enviar(const std::string& linha) override { r_.enviadas.push_back(linha); }
  std::optional<std::string> ReceberLinha(std::chrono::milliseconds prazo) override {
    r_.prazos.push_back(prazo);
    // A script that has run out acts as a peer that stopped answering.
    if (r_.respostas.empty()) return std::nullopt;
    std::optional<std::string> linha = r_.respostas.front();
    r_.respostas.pop_front();
    if (linha == kFechado) throw ErroAutomacao(tFalhaAutomacao::semComunicacao, "fechado");
    return linha;
  }

 private:
  tRoteiro& r_;
};

using teste::FalhaDe;

TEST(ClienteAutomacao, ObjetosViajamComoHandles) {
  tRoteiro r;
  // Call 1 gets object handle 5, call 2 (SelectOnScreen) gets two "still running" lines before its
  // value, call 3 gets two numbers and call 4 a null: four calls and six answers.
  r.respostas = {R"({"id":1,"valor":{"objeto":5}})", R"({"id":2,"andamento":true})", R"({"id":2,"andamento":true})",
                 R"({"id":2,"valor":null})",         R"({"id":3,"valor":[1.5,-2]})", R"({"id":4,"valor":null})"};
  const auto aplicacao = AplicacaoRemota(std::make_unique<TCanalRoteiro>(r), kJson, 300ms);
  const auto documento = ComoObjeto(aplicacao->Ler("ActiveDocument"));
  documento->Chamar("SelectOnScreen", {});
  EXPECT_EQ(ComoReais(documento->Chamar("Coordinates", {std::int32_t{0}, std::string("a")})),
            (std::vector<double>{1.5, -2}));
  documento->Atribuir("activelayer", documento);

  // "Still running" lines send nothing back, so four calls give four lines.
  ASSERT_EQ(r.enviadas.size(), 4u);
  EXPECT_EQ(kJson->DecodificarPedido(r.enviadas[0]), (tPedido{1, 0, tOperacao::chamar, "ActiveDocument", {}}));
  EXPECT_EQ(kJson->DecodificarPedido(r.enviadas[2]),
            (tPedido{3, 5, tOperacao::chamar, "Coordinates", {std::int32_t{0}, std::string("a")}}));
  EXPECT_EQ(kJson->DecodificarPedido(r.enviadas[3]),
            (tPedido{4, 5, tOperacao::atribuir, "activelayer", {tReferencia{5}}}));
  // Each line, "still running" ones too, has the whole deadline.
  for (const auto prazo : r.prazos) EXPECT_EQ(prazo, 300ms);
}

// A peer cannot hold a call by saying it runs on: only the user's selection
// may, and for a limit of its own, which the message gives.
TEST(ClienteAutomacao, SoASelecaoPodeDemorar) {
  const std::string andamento = R"({"id":1,"andamento":true})";
  // For each member, the answers and whether the call must succeed. Two of the members only differ
  // in letter case, and both may wait for the selection.
  const struct {
    const char* membro;
    std::vector<std::string> respostas;
    bool responde;
  } casos[] = {
      {"caption", {andamento, R"({"id":1,"valor":"x"})"}, false},
      {"Add", {andamento, andamento, R"({"id":1,"valor":null})"}, false},
      {"SelectOnScreen", {andamento, andamento, R"({"id":1,"valor":null})"}, true},
      {"selectonscreen", {andamento, R"({"id":1,"valor":null})"}, true},
  };
  for (const auto& c : casos) {
    tRoteiro r;
    r.respostas.assign(c.respostas.begin(), c.respostas.end());
    const auto aplicacao = AplicacaoRemota(std::make_unique<TCanalRoteiro>(r), kJson, 300ms);
    if (c.responde) {
      EXPECT_EQ(aplicacao->Chamar(c.membro, {}), tValor()) << c.membro;
    } else {
      // Any other member that answers "still running" fails as a lost connection, and the
      // connection stays broken for the next call.
      EXPECT_EQ(FalhaDe([&] { aplicacao->Chamar(c.membro, {}); }), tFalhaAutomacao::semComunicacao) << c.membro;
      EXPECT_EQ(FalhaDe([&] { aplicacao->Ler("caption"); }), tFalhaAutomacao::semComunicacao);
    }
  }

  // The selection runs out: the deadline is what is left of its limit.
  tRoteiro r;
  r.respostas = {andamento, andamento};
  // The last argument caps the selection at 100 ms. After two "still running" lines the script
  // falls silent, and the call must fail on that cap.
  const auto aplicacao = AplicacaoRemota(std::make_unique<TCanalRoteiro>(r), kJson, 300ms, 100ms);
  try {
    aplicacao->Chamar("SelectOnScreen", {});
    ADD_FAILURE() << "a seleção não acabou";
  } catch (const ErroSelecaoEsgotada& e) {
    EXPECT_EQ(AvisoDeFalha(e), (tAvisoCad{"Erro no AutoCAD !!!",
                                          "A seleção no AutoCAD não terminou em 100 ms; o editor deixou de esperar "
                                          "por ela.\rExecute esta função novamente.",
                                          false}));
  }
  ASSERT_EQ(r.prazos.size(), 3u);
  // Three waits (two "still running" lines and the silence), none longer than what was left of the
  // 100 ms.
  for (const auto prazo : r.prazos) EXPECT_LE(prazo, 100ms);
  EXPECT_EQ(FalhaDe([&] { aplicacao->Ler("caption"); }), tFalhaAutomacao::semComunicacao);
  // Once the selection has run out, the next call fails without sending anything.
  EXPECT_EQ(r.enviadas.size(), 1u);

  EXPECT_EQ(TextoDuracao(kLimiteSelecao), "10 minutos");
  EXPECT_EQ(TextoDuracao(1000ms), "1 segundo");
}

// A failure text of any size reaches the user cut short, whole characters only.
TEST(ClienteAutomacao, TextoDeFalhaLimitado) {
  // 8 << 20 is 8,388,608 bytes of 'a'.
  const std::string longo(8u << 20, 'a');
  tRoteiro r;
  r.respostas = {R"({"id":1,"erro":"falhou","mensagem":")" + longo + R"("})"};
  const auto aplicacao = AplicacaoRemota(std::make_unique<TCanalRoteiro>(r), kJson, 300ms);
  try {
    aplicacao->Ler("caption");
    ADD_FAILURE() << "a chamada não falhou";
  } catch (const ErroAutomacao& e) {
    // The text keeps kMaxTextoCad - 3 bytes, and the ellipsis takes three bytes in UTF-8, so the
    // whole is exactly kMaxTextoCad bytes.
    EXPECT_EQ(std::string(e.what()), longo.substr(0, kMaxTextoCad - 3) + "…");
  }

  // Two bytes per "é". With "ab" in front, the text has room for kMaxTextoCad - 5 bytes of them,
  // an odd count that would split an "é", so one more byte goes and kMaxTextoCad - 6 remain.
  std::string acentos;
  while (acentos.size() < kMaxTextoCad) acentos += "é";
  // An "é" across the cut goes whole.
  EXPECT_EQ(TextoLimitado("ab" + acentos), "ab" + acentos.substr(0, kMaxTextoCad - 6) + "…");
  EXPECT_EQ(TextoLimitado(acentos), acentos);  // exactly the limit
}

TEST(ClienteAutomacao, FalhasDoOutroLado) {
  const struct {
    std::optional<std::string> resposta;
    tFalhaAutomacao falha;
    bool rompe;
  } casos[] = {
      {std::nullopt, tFalhaAutomacao::semComunicacao, true},  // never answers
      {"lixo", tFalhaAutomacao::semComunicacao, true},
      {R"({"id":7,"valor":1})", tFalhaAutomacao::semComunicacao, true},  // another call's id
      {kFechado, tFalhaAutomacao::semComunicacao, true},
      {R"({"id":1,"erro":"protocolo","mensagem":"?"})", tFalhaAutomacao::semComunicacao, true},
      {R"({"id":1,"erro":"ocupado"})", tFalhaAutomacao::ocupado, false},
      {R"({"id":1,"erro":"membro"})", tFalhaAutomacao::membroDesconhecido, false},
      {R"({"id":1,"erro":"falhou"})", tFalhaAutomacao::falhou, false},
  };
  for (const auto& c : casos) {
    tRoteiro r;
    // After each failure comes a valid answer for id 2, which the next call uses.
    r.respostas = {c.resposta, R"({"id":2,"valor":"ok"})"};
    const auto aplicacao = AplicacaoRemota(std::make_unique<TCanalRoteiro>(r), kJson, 300ms);
    EXPECT_EQ(FalhaDe([&] { aplicacao->Ler("caption"); }), c.falha) << c.resposta.value_or("-");
    // Failures that leave the client unsure which answer belongs to which call break the
    // connection; errors reported for the call itself do not.
    if (c.rompe) {
      // Nothing more is sent over a connection that cannot be followed.
      EXPECT_EQ(FalhaDe([&] { aplicacao->Ler("caption"); }), tFalhaAutomacao::semComunicacao);
      EXPECT_EQ(r.enviadas.size(), 1u);
    } else {
      // Only here is the id 2 answer read, showing the link stayed in step.
      EXPECT_EQ(aplicacao->Ler("caption"), tValor(std::string("ok")));
    }
  }
}

// A value that cannot travel fails its call alone: nothing is sent, and the
// connection goes on.
TEST(ClienteAutomacao, ValorQueNaoViajaFalhaSoAChamada) {
  teste::TCadFalso local(std::make_shared<teste::TRelogioFalso>());
  // An object of a separate, local application, a NaN and a string that is not UTF-8; none can be
  // encoded.
  const tValor valores[] = {local.aplicacao, std::nan(""), std::string("\xff")};
  for (const tValor& v : valores) {
    tRoteiro r;
    r.respostas = {R"({"id":2,"valor":null})"};  // id 1 went to the failed call
    const auto aplicacao = AplicacaoRemota(std::make_unique<TCanalRoteiro>(r), kJson, 300ms);
    EXPECT_EQ(FalhaDe([&] { aplicacao->Atribuir("activelayer", v); }), tFalhaAutomacao::falhou) << NomeDoTipo(v);
    // The value fails before anything is written.
    EXPECT_TRUE(r.enviadas.empty());
    EXPECT_EQ(aplicacao->Ler("caption"), tValor());
  }
}

}  // namespace
}  // namespace zidod
