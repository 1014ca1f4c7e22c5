/*
 * Tests TCodificadorJson, which turns requests (tPedido) and answers (tResposta) into single JSON
 * lines and back. The cases check round trips of every value kind, refusal of values JSON cannot
 * carry, the exact bytes written, refusal of malformed lines, looser input that the reader still
 * takes, and that truncated or altered lines raise only ErroProtocolo. IdDoPedido, which finds the
 * id of a refused request, is checked last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cad/protocolo_json.hpp"

namespace zidod {
namespace {

// One encoder for every case, called only through const methods.
const TCodificadorJson kJson;

// A request with an extra member nested `n` lists deep, `dentro` inside.
std::string Aninhado(int n, const std::string& dentro = "") {
  // Aninhado(2, "1") gives a request ending in ,"extra":[[1]]}. With an empty inside, n equal to
  // kProfundidadeMaximaJson is taken; with "1" inside, the value counts as one more level and is
  // refused.
  return R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[],"extra":)" +
         std::string(static_cast<std::size_t>(n), '[') + dentro +
         std::string(static_cast<std::size_t>(n), ']') + "}";
}

TEST(ProtocoloJson, PedidosERespostasVoltamComoForam) {
  // The second string gives its length so that the embedded NUL and the text after it are kept;
  // 5e-324 is the smallest subnormal double.
  const std::vector<tValorFio> valores = {
      std::monostate{},
      std::string("TEMP \"aspas\" \\ / \n\t ção \x01 \x7f a\xEF\xBB\xBF" "b"),
      std::string("nul\0no meio", 11),
      -12.345670000000001,
      1e-300,
      5e-324,
      0.1,
      4611686018427387904.0,  // whole, past 2^53: written as digits, read back as a double
      1e300,
      std::int32_t{std::numeric_limits<std::int32_t>::min()},
      std::int32_t{std::numeric_limits<std::int32_t>::max()},
      true,
      false,
      std::vector<double>{},
      std::vector<double>{-7, 0.1, 3.5e12},
      tReferencia{kMaxIdMensagem},
  };
  for (const tValorFio& v : valores) {
    // Each value is used twice, so a value is checked as part of a list as well as alone.
    const tPedido p{42, 3, tOperacao::chamar, "AddLightWeightPolyline", {v, v}};
    const std::string linha = kJson.CodificarPedido(p);
    // Exactly one newline, at the end: a line splitter can cut the stream into messages.
    ASSERT_EQ(linha.back(), '\n');
    EXPECT_EQ(linha.find('\n'), linha.size() - 1) << "uma linha só";
    EXPECT_EQ(kJson.DecodificarPedido(linha), p) << linha;

    tResposta r;
    r.id = 42;
    r.valor = v;
    EXPECT_EQ(kJson.DecodificarResposta(kJson.CodificarResposta(r)), r);
  }
  const tPedido atribuir{kMaxIdMensagem, 0, tOperacao::atribuir, "Camada ção", {tReferencia{7}}};
  EXPECT_EQ(kJson.DecodificarPedido(kJson.CodificarPedido(atribuir)), atribuir);

  // Each failure kind, with a message that is not ASCII.
  for (const tFalhaAutomacao f : {tFalhaAutomacao::ocupado, tFalhaAutomacao::membroDesconhecido,
                                  tFalhaAutomacao::falhou, tFalhaAutomacao::semComunicacao}) {
    tResposta r;
    r.id = 9;
    r.tipo = tResposta::tTipo::erro;
    r.falha = f;
    r.mensagem = "não";
    EXPECT_EQ(kJson.DecodificarResposta(kJson.CodificarResposta(r)), r);
  }
  tResposta andamento;
  andamento.id = 9;
  andamento.tipo = tResposta::tTipo::andamento;
  EXPECT_EQ(kJson.DecodificarResposta(kJson.CodificarResposta(andamento)), andamento);
}

TEST(ProtocoloJson, ValoresQueNaoViajamSaoRecusados) {
  // NaN and the infinities have no JSON form.
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  const std::vector<tValorFio> valores = {nan,
                                          inf,
                                          -inf,
                                          std::vector<double>{1, nan},
                                          std::string("a\xff"),
                                          std::string("\xed\xa0\x80"),  // a surrogate as UTF-8
                                          std::string("\xEF\xBB\xBF" "abre")};
  // Each value is refused in a request argument and in an answer value alike.
  for (const tValorFio& v : valores) {
    EXPECT_THROW(kJson.CodificarPedido({1, 0, tOperacao::chamar, "x", {v}}), ErroProtocolo)
        << v.index();
    tResposta r;
    r.valor = v;
    EXPECT_THROW(kJson.CodificarResposta(r), ErroProtocolo) << v.index();
  }
  // The member name is checked for UTF-8 as well.
  EXPECT_THROW(kJson.CodificarPedido({1, 0, tOperacao::chamar, "a\xff", {}}), ErroProtocolo);

  // A failure's message always goes, the bytes that are no UTF-8 replaced.
  tResposta falha;
  falha.tipo = tResposta::tTipo::erro;
  falha.mensagem = "a\xff";
  // The byte that is not UTF-8 comes back as U+FFFD.
  EXPECT_EQ(kJson.DecodificarResposta(kJson.CodificarResposta(falha)).mensagem, "a\uFFFD");
  // Even one that opens with U+FEFF, which the reader drops from a text
  // written without escapes.
  falha.mensagem =
      "\xEF\xBB\xBF"
      "abre";
  EXPECT_EQ(kJson.DecodificarResposta(kJson.CodificarResposta(falha)).mensagem, falha.mensagem);
}

// Compact, members sorted by name, whole numbers as integers, any other in
// the shortest form that reads back exactly.
TEST(ProtocoloJson, LinhasEscritas) {
  // The expected lines below show -0.0 written as 0, -2.5e-7 as -2.5e-07, 3.5e12 as a plain
  // integer, int32 values as {"inteiro":…} and handles as {"objeto":…}.
  tResposta falha;
  falha.id = 9;
  falha.tipo = tResposta::tTipo::erro;
  falha.falha = tFalhaAutomacao::ocupado;
  falha.mensagem = "a\x01\x1f\x7f\"\\/\b\f\n\r\tç";
  tResposta andamento;
  andamento.id = 9;
  andamento.tipo = tResposta::tTipo::andamento;
  const struct {
    std::string escrita, esperada;
  } casos[] = {
      {kJson.CodificarPedido({kMaxIdMensagem,
                              2,
                              tOperacao::chamar,
                              "Add",
                              {3.5e12, 4611686018427387904.0, -0.0, 0.1, -2.5e-7, 1e300, 5e-324, std::int32_t{-3},
                               tReferencia{7}, std::vector<double>{1, 0.5}, std::monostate{}, false}}),
       R"({"args":[3500000000000,4611686018427387904,0,0.1,-2.5e-07,1e+300,5e-324,{"inteiro":-3},{"objeto":7},)"
       R"([1,0.5],null,false],"id":9007199254740992,"membro":"Add","obj":2,"op":"chamar"})"
       "\n"},
      {kJson.CodificarPedido({1, 0, tOperacao::atribuir, "x", {true}}),
       R"({"args":[true],"id":1,"membro":"x","obj":0,"op":"atribuir"})"
       "\n"},
      {kJson.CodificarResposta(falha), R"({"erro":"ocupado","id":9,"mensagem":"a\u0001\u001f)"
                                       "\x7f"
                                       R"(\"\\/\b\f\n\r\tç"})"
                                       "\n"},
      {kJson.CodificarResposta(andamento), R"({"andamento":true,"id":9})"
                                           "\n"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.escrita, c.esperada);
}

TEST(ProtocoloJson, LinhasMalFormadas) {
  // The cases include a leading zero, a bare decimal point, lone or reversed surrogates, content
  // after the object, a trailing comma and a missing comma. The embedded NUL case gives length 9,
  // so the closing brace after the NUL is kept.
  const std::vector<std::string> pedidos = {
      "",
      "   ",
      "nul",
      "[]",
      "{",
      "{}",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x"})",             // no args
      R"({"id":1,"obj":0,"op":"ler","membro":"x","args":[]})",      // unknown op
      R"({"id":-1,"obj":0,"op":"chamar","membro":"x","args":[]})",  // negative id
      R"({"id":1.5,"obj":0,"op":"chamar","membro":"x","args":[]})",
      R"({"id":9007199254740993,"obj":0,"op":"chamar","membro":"x","args":[]})",
      R"({"id":1,"obj":"0","op":"chamar","membro":"x","args":[]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":7,"args":[]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":{}})",
      R"({"id":1,"obj":0,"op":"atribuir","membro":"x","args":[]})",       // a write with no value
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[[1,"2"]]})",  // not all numbers
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[[[1]]]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[{"inteiro":2147483648}]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[{"inteiro":1.5}]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[{"inteiro":true}]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[{"objeto":1,"x":2}]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[{}]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[1e999]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[1e-400]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[01]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[.5]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[1.]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[-.5]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[NaN]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[tru]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[-]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[1e]})",
      R"({"id":99999999999999999999,"obj":0,"op":"chamar","membro":"x","args":[]})",
      R"({"id":1e300,"obj":0,"op":"chamar","membro":"x","args":[]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[{"inteiro":3e9}]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":["\ud800"]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":["\udc00\ud800"]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":["\ud83d\u0041"]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[],"\ud800":0})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":["\x"]})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":["\u12"]})",
      "{\"id\":1,\"obj\":0,\"op\":\"chamar\",\"membro\":\"x\",\"args\":[\"\xff\"]}",  // no UTF-8
      "{\"id\":1,\"obj\":0,\"op\":\"chamar\",\"membro\":\"a\tb\",\"args\":[]}",  // raw control
                                                                                 // character
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[]} {})",
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[],})",
      R"({"id":1 "obj":0})",
      std::string("{\"id\":1\0}", 9),
      "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]"
      "]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
      Aninhado(kProfundidadeMaximaJson + 1),
      Aninhado(kProfundidadeMaximaJson, "1"),
      Aninhado(5000),
      // A line that is a message, once past the longest a stream carries.
      R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[]})" +
          std::string(TDivisorLinhas::kMaxLinha, ' '),
  };
  // Only the first 200 bytes are printed, since some cases are very long.
  for (const std::string& p : pedidos)
    EXPECT_THROW(kJson.DecodificarPedido(p), ErroProtocolo) << p.substr(0, 200);

  // An answer needs an id and exactly one of value, error or "still running" (true); unknown error
  // names, a null message and a handle below zero or above the limit are refused.
  const char* respostas[] = {
      R"({"id":1})",
      R"({"id":1,"valor":1,"erro":"ocupado"})",
      R"({"id":1,"erro":"cansado"})",
      R"({"id":1,"erro":3})",
      R"({"id":1,"erro":"falhou","mensagem":null})",
      R"({"id":1,"andamento":false})",
      R"({"id":1,"andamento":1})",
      R"({"valor":1})",
      R"({"id":1,"valor":{"objeto":-2}})",
      R"({"id":1,"valor":{"objeto":9007199254740993}})",
  };
  for (const char* r : respostas)
    EXPECT_THROW(kJson.DecodificarResposta(r), ErroProtocolo) << r;
}

// What the reader takes besides the lines it writes.
TEST(ProtocoloJson, LinhasAceitas) {
  const struct {
    std::string linha;
    tPedido pedido;
  } casos[] = {
      {R"( { "args" : [ 2 , 2.5e1 ] , "membro":"x", "op":"chamar", "obj":3, "id":1 } )" "\n",
       {1, 3, tOperacao::chamar, "x", {2.0, 25.0}}},
      {R"({"id":1,"obj":0,"op":"chamar","membro":"\u0041\u00e7\ud83d\ude00","args":[]})",
       {1, 0, tOperacao::chamar, "A\u00e7\U0001F600", {}}},
      {R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[],"extra":{"a":[true,null]}})",
       {1, 0, tOperacao::chamar, "x", {}}},
      {Aninhado(kProfundidadeMaximaJson), {1, 0, tOperacao::chamar, "x", {}}},
      // A member given twice counts with its last value.
      {R"({"id":1,"id":2,"obj":0,"op":"chamar","membro":"x","args":[]})",
       {2, 0, tOperacao::chamar, "x", {}}},
      // The reader keeps no trace of how a number was written: a whole
      // number is one, fraction or exponent notwithstanding.
      {R"({"id":1e1,"obj":0,"op":"chamar","membro":"x","args":[{"inteiro":1.0}]})",
       {10, 0, tOperacao::chamar, "x", {std::int32_t{1}}}},
      {R"({"id":1E+2,"obj":0,"op":"chamar","membro":"x","args":[-0,25e-1,99999999999999999999,)"
       R"({"inteiro":-2e9},{"objeto":9007199254740992.0}]})",
       {100, 0, tOperacao::chamar, "x", {0.0, 2.5, 1e20, std::int32_t{-2000000000}, tReferencia{kMaxIdMensagem}}}},
      // Escapes in a name; an escaped NUL.
      {R"({"\u0069d":5,"obj":0,"op":"chamar","\u006dembro":"a\u0000b","args":[]})",
       {5, 0, tOperacao::chamar, std::string("a\0b", 3), {}}},
      // A byte order mark, before the object or opening a text with no escape, is dropped.
      {"\xEF\xBB\xBF{\"id\":1,\"obj\":0,\"op\":\"chamar\",\"membro\":\"x\",\"args\":[\"\xEF\xBB\xBFx\",\"\\ufeffy\"]}",
       {1, 0, tOperacao::chamar, "x", {std::string("x"), std::string("\xEF\xBB\xBFy")}}},
      // What a later value of its name replaces is not looked at.
      {R"({"id":1,"obj":0,"op":"chamar","membro":"\ud800","membro":"y","args":[],"extra":)" +
           std::string(kProfundidadeMaximaJson + 1, '[') + std::string(kProfundidadeMaximaJson + 1, ']') +
           R"(,"extra":0})",
       {1, 0, tOperacao::chamar, "y", {}}},
  };
  for (const auto& c : casos) EXPECT_EQ(kJson.DecodificarPedido(c.linha), c.pedido) << c.linha;
  // -0 is 0.
  for (const char* zero : {"-0", "-0.0"}) {
    const tPedido p =
        kJson.DecodificarPedido(R"({"id":1,"obj":0,"op":"chamar","membro":"x","args":[)" + std::string(zero) + "]}");
    // signbit is needed here, since -0.0 == 0.0 would not catch a negative zero.
    EXPECT_FALSE(std::signbit(std::get<double>(p.argumentos.at(0)))) << zero;
  }
}

// Any cut or any stray byte in a line gives a message or ErroProtocolo,
// never another exception nor a crash.
TEST(ProtocoloJson, LinhaCortadaOuAlteradaSoDaErroProtocolo) {
  // A request with one value of each kind, so the cuts and substitutions below go through every
  // part of the parser.
  const std::string pedido = kJson.CodificarPedido(
      {7, 2, tOperacao::chamar, "Add\u00e7",
       {std::monostate{}, std::string("a\\\"b"), 1.5, std::int32_t{-3}, true,
        std::vector<double>{1, -2e-5}, tReferencia{4}}});
  const std::string resposta = kJson.CodificarResposta({7, tResposta::tTipo::valor, 1.0, {}, {}});
  // ErroProtocolo from either decoder is swallowed; any other exception escapes and fails the
  // test, and IdDoPedido must not throw at all.
  const auto ler = [](std::string_view linha) {
    try {
      kJson.DecodificarPedido(linha);
    } catch (const ErroProtocolo&) {
    }
    try {
      kJson.DecodificarResposta(linha);
    } catch (const ErroProtocolo&) {
    }
    kJson.IdDoPedido(linha);
  };
  for (const std::string& linha : {pedido, resposta}) {
    // Every prefix, from the empty one to the whole line.
    for (std::size_t n = 0; n <= linha.size(); ++n) ler(std::string_view(linha).substr(0, n));
    // Each byte in turn is replaced by each of twelve bytes that matter to JSON or to UTF-8.
    for (std::size_t i = 0; i < linha.size(); ++i)
      for (const char c : {'\0', '"', '\\', '.', '-', 'e', '[', '{', '}', '9', '\x80', '\xff'}) {
        std::string alterada = linha;
        alterada[i] = c;
        ler(alterada);
      }
  }
}

TEST(ProtocoloJson, IdDeUmPedidoRecusado) {
  // The id is found even in a request whose operation is refused.
  EXPECT_EQ(kJson.IdDoPedido(R"({"id":5,"op":"?"})"), 5);
  // A negative id gives nothing, as text that is not JSON does.
  EXPECT_EQ(kJson.IdDoPedido(R"({"id":-5})"), std::nullopt);
  EXPECT_EQ(kJson.IdDoPedido("lixo"), std::nullopt);
}

}  // namespace
}  // namespace zidod
