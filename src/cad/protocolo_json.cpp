// SPDX-License-Identifier: GPL-2.0-or-later
#include "cad/protocolo_json.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zidod {

namespace {

// The member names of the messages; EscreverNome writes a name without escaping, so each must stay
// plain ASCII with no quote or backslash.
constexpr std::string_view kId = "id", kObj = "obj", kOp = "op", kMembro = "membro", kArgs = "args", kValor = "valor",
                           kErro = "erro", kMensagem = "mensagem", kAndamento = "andamento", kInteiro = "inteiro",
                           kObjeto = "objeto";
// The UTF-8 bytes of U+FEFF, checked at the start of a line and at the start of each text.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct tNomeFalha {
  tFalhaAutomacao falha;
  const char* nome;
};
// Read both ways: the writer looks up a failure's name and the reader looks up a name's failure,
// so each name must be unique for a failure to arrive as sent.
constexpr tNomeFalha kFalhas[] = {{tFalhaAutomacao::ocupado, "ocupado"},
                                  {tFalhaAutomacao::membroDesconhecido, "membro"},
                                  {tFalhaAutomacao::falhou, "falhou"},
                                  {tFalhaAutomacao::semComunicacao, "protocolo"}};

// Every decoding error is thrown as ErroProtocolo; Responder answers it as a semComunicacao
// failure that carries this text.
[[noreturn]] void Invalido(const std::string& motivo) { throw ErroProtocolo("Mensagem inválida: " + motivo + "."); }

// The length of the well-formed UTF-8 sequence at texto[i], or 0.
std::size_t TamanhoUtf8(std::string_view texto, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(texto[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned char menor = 0x80, maior = 0xBF;  // the bounds of the second byte
  // 0xC0 and 0xC1 are left out because they could only open an overlong two-byte form of an ASCII
  // character.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) menor = 0xA0;  // no overlong form
    if (c == 0xED) maior = 0x9F;  // no surrogate
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) menor = 0x90;
    if (c == 0xF4) maior = 0x8F;  // nothing past U+10FFFF
  } else {
    // Continuation bytes (0x80–0xBF) and 0xF5–0xFF cannot open a sequence.
    return 0;
  }
  // The second byte's range depends on the lead byte: E0 A0 80 (U+0800) passes, but E0 9F BF is an
  // overlong form and gives 0. A sequence cut short by the end of the text also gives 0.
  if (i + n > texto.size() || byte(i + 1) < menor || byte(i + 1) > maior) return 0;
  // Past the second byte, any continuation byte is accepted.
  for (std::size_t k = 2; k < n; ++k)
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  return n;
}

// A code point (or a lone half of a surrogate pair) as UTF-8.
void AcrescentarUtf8(std::string& saida, char32_t c) {
  const auto byte = [&](char32_t b) { saida.push_back(static_cast<char>(b)); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  } else {
    byte(0xF0 | (c >> 18));
    byte(0x80 | ((c >> 12) & 0x3F));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

// --- Writing

// `exato`: a text that is not UTF-8 cannot be sent; otherwise each byte that
// is no part of UTF-8 goes as U+FFFD.
void EscreverTexto(std::string& saida, std::string_view texto, bool exato) {
  static constexpr char kHex[] = "0123456789abcdef";
  saida.push_back('"');
  std::size_t i = 0;
  // A reader may take a U+FEFF that opens a text for a byte order mark and
  // drop it (this one does, when the text has no escape): a value or a name
  // that opens with it is refused, a failure's message has it escaped.
  if (texto.starts_with(kBom)) {
    if (exato) throw ErroProtocolo("Texto que começa por U+FEFF.");
    saida.append("\\ufeff");
    i = kBom.size();
  }
  while (i < texto.size()) {
    const unsigned char c = static_cast<unsigned char>(texto[i]);
    // Bytes from 0x80 up are copied only as whole UTF-8 sequences. In lenient mode a bad byte
    // becomes the three bytes of U+FFFD, so a lone 0xFF gives one replacement.
    if (c >= 0x80) {
      const std::size_t n = TamanhoUtf8(texto, i);
      if (n == 0 && exato) throw ErroProtocolo("Texto que não é UTF-8.");
      saida.append(n == 0 ? std::string_view("\xEF\xBF\xBD") : texto.substr(i, n));
      // A bad byte gives n == 0, so the loop steps by at least one byte and always advances.
      i += std::max<std::size_t>(n, 1);
      continue;
    }
    ++i;
    switch (c) {
      case '"': saida.append("\\\""); break;
      case '\\': saida.append("\\\\"); break;
      case '\b': saida.append("\\b"); break;
      case '\f': saida.append("\\f"); break;
      case '\n': saida.append("\\n"); break;
      case '\r': saida.append("\\r"); break;
      case '\t': saida.append("\\t"); break;
      default:
        if (c < 0x20) {
          saida.append("\\u00");
          saida.push_back(kHex[c >> 4]);
          saida.push_back(kHex[c & 0xF]);
        } else {
          saida.push_back(static_cast<char>(c));
        }
    }
  }
  saida.push_back('"');
}

void EscreverInteiro(std::string& saida, std::int64_t n) {
  // 24 chars hold any int64 (the longest, INT64_MIN with its sign, is 20), so to_chars cannot fail
  // and ptr marks the end.
  char b[24];
  saida.append(b, std::to_chars(b, b + sizeof b, n).ptr);
}

bool InteiroEmDouble(double d) { return d >= -0x1p63 && d < 0x1p63 && d == std::trunc(d); }

void EscreverNumero(std::string& saida, double d) {
  if (!std::isfinite(d)) throw ErroProtocolo("Número não finito.");
  // A whole double is written as an integer, so 2.0 goes out as 2. The reader takes it back as an
  // int64, and LerValor widens it to a double again.
  if (InteiroEmDouble(d)) {
    EscreverInteiro(saida, static_cast<std::int64_t>(d));
  } else {
    // Gives the shortest form that reads back exactly; the longest, such as
    // -2.2250738585072014e-308 at 24 chars, fits in 32.
    char b[32];
    saida.append(b, std::to_chars(b, b + sizeof b, d).ptr);
  }
}

// Opens the member `nome` of an object whose "{" is written.
void EscreverNome(std::string& saida, std::string_view nome) {
  // Puts a comma unless the member is the first after '{'. This needs saida to be non-empty. No
  // value written before it ends in '{', so the check cannot be misled.
  if (saida.back() != '{') saida.push_back(',');
  saida.push_back('"');
  saida.append(nome);
  saida.append("\":");
}

// A one-member object such as {"inteiro":5} or {"objeto":7}. These are the only object shapes
// LerValor accepts as values.
void EscreverUnico(std::string& saida, std::string_view nome, std::int64_t n) {
  saida.push_back('{');
  EscreverNome(saida, nome);
  EscreverInteiro(saida, n);
  saida.push_back('}');
}

// int32 values and references are tagged objects so the reader can tell them from plain numbers. A
// non-UTF-8 text or a non-finite number throws ErroProtocolo.
void EscreverValor(std::string& saida, const tValorFio& valor) {
  struct tEscritor {
    std::string& s;
    void operator()(std::monostate) const { s.append("null"); }
    void operator()(const std::string& t) const { EscreverTexto(s, t, true); }
    void operator()(double d) const { EscreverNumero(s, d); }
    void operator()(std::int32_t i) const { EscreverUnico(s, kInteiro, i); }
    void operator()(bool b) const { s.append(b ? "true" : "false"); }
    // A list of doubles is written as a plain array, which the reader holds as vector<double>.
    void operator()(const std::vector<double>& v) const {
      s.push_back('[');
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (i > 0) s.push_back(',');
        EscreverNumero(s, v[i]);
      }
      s.push_back(']');
    }
    void operator()(tReferencia r) const { EscreverUnico(s, kObjeto, r.handle); }
  };
  std::visit(tEscritor{saida}, valor);
}

// --- Reading

// What a line may be read as and still not be a message: a value nested too
// deep, a text with a lone half of a surrogate pair. Only what is kept of the
// line counts: not a member's value that a later one of its name replaces.
enum class tDefeito { nenhum, profundo, substituto };

// tJson and tMembro contain each other through vectors, so both are declared before either is
// defined.
struct tJson;
struct tMembro;
// The numbers of a list are only ever read as doubles; a list of numbers
// only is held as one, the common and large case.
using tListaJson = std::vector<tJson>;
using tObjetoJson = std::vector<tMembro>;  // sorted by name, each name once
// A number written without fraction or exponent that fits in an int64 is kept as int64, and every
// other number as a double. A list made only of numbers is a vector<double>, any other list is a
// tListaJson, and monostate is null.
struct tJson {
  std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<double>, tListaJson, tObjetoJson> v;
};
struct tMembro {
  std::string nome;
  tJson valor;
  tDefeito defeito;  // of the name, else of the value
};

// posicao is a byte offset into the line as given, counting a skipped byte order mark.
[[noreturn]] void JsonInvalido(std::size_t posicao, const char* motivo) {
  throw ErroProtocolo("JSON inválido na posição " + std::to_string(posicao) + ": " + motivo);
}

// Recursive descent over one line.
class TLeitorJson {
 public:
  // s_ is a view, so the line must outlive the reader.
  explicit TLeitorJson(std::string_view texto) : s_(texto) {}

  // The line's value, which must be an object or a list, and the first
  // defect in it.
  tJson Ler(tDefeito& defeito) {
    // The byte order mark is skipped only at the very first byte, before any whitespace.
    if (s_.starts_with(kBom)) i_ = kBom.size();
    Espacos();
    // A bare scalar is refused here, although Valor could read one. This also means a number can
    // never be the last thing on the line.
    if (Fim() || (Atual() != '{' && Atual() != '[')) Falha("valor esperado");
    tJson documento = Valor(0, defeito, "valor esperado");
    Espacos();
    // Whitespace after the value, "\r" included, is allowed; anything else is not.
    if (!Fim()) Falha("texto depois do valor");
    return documento;
  }

 private:
  // Past this the reader gives up before the line ends, which bounds its
  // stack; kProfundidadeMaximaJson is what a message may use.
  static constexpr int kAninhamentoLido = 1024;

  // Reports the byte where reading stopped.
  [[noreturn]] void Falha(const char* motivo) const { JsonInvalido(i_, motivo); }
  bool Fim() const { return i_ == s_.size(); }
  // Only called after checking that Fim() is false.
  unsigned char Atual() const { return static_cast<unsigned char>(s_[i_]); }
  bool Digito() const { return !Fim() && Atual() >= '0' && Atual() <= '9'; }
  // Only JSON's four whitespace characters count.
  void Espacos() {
    while (!Fim() && (Atual() == ' ' || Atual() == '\t' || Atual() == '\n' || Atual() == '\r')) ++i_;
  }
  // Tells apart a line that ends too soon (semFim) from a wrong character (motivo).
  void Esperar(char c, const char* semFim, const char* motivo) {
    Espacos();
    if (Fim()) Falha(semFim);
    if (Atual() != c) Falha(motivo);
    ++i_;
  }

  // The value at i_, `profundidade` levels inside the line's; `semFim` says
  // what the end of the line cuts short.
  tJson Valor(int profundidade, tDefeito& defeito, const char* semFim) {
    Espacos();
    if (Fim()) Falha(semFim);
    tJson j;
    // Reset here so that each call reports only its own value's defect; Objeto and Lista merge in
    // the defects of their items.
    defeito = tDefeito::nenhum;
    const unsigned char c = Atual();
    if (c == '{') {
      j.v = Objeto(profundidade, defeito);
    } else if (c == '[') {
      j = Lista(profundidade, defeito);
    } else if (c == '"') {
      bool escapes = false;
      std::string t = Texto(defeito, escapes);
      // As the lines have always been read: a raw U+FEFF that opens a text
      // with no escape is a byte order mark.
      if (!escapes && t.starts_with(kBom)) t.erase(0, kBom.size());
      j.v = std::move(t);
    } else if (c == 't' || c == 'f' || c == 'n') {
      const std::string_view palavra = c == 't' ? "true" : c == 'f' ? "false" : "null";
      // substr stops at the end of the line, so a cut-off "tru" compares unequal and fails.
      if (s_.substr(i_, palavra.size()) != palavra) Falha("valor esperado");
      i_ += palavra.size();
      // For null, j keeps its default monostate.
      if (c != 'n') j.v = c == 't';
    } else if (c == '-' || Digito()) {
      j = Numero();
    } else {
      Falha("valor esperado");
    }
    // This is only a flag, checked after the value is read, so the rest of the line is still
    // parsed and a later syntax error wins. The line's value is depth 0: with 16, a value 16
    // levels in passes, one at 17 is flagged, and that includes a scalar.
    if (profundidade > kProfundidadeMaximaJson) defeito = tDefeito::profundo;
    return j;
  }

  tObjetoJson Objeto(int profundidade, tDefeito& defeito) {
    // A hard limit that throws at once, unlike the flag in Valor; it keeps the recursion depth at
    // most 1024.
    if (profundidade >= kAninhamentoLido) Falha("aninhamento profundo demais");
    ++i_;
    tObjetoJson membros;
    Espacos();
    // "{}" gives an empty member list.
    if (!Fim() && Atual() == '}') {
      ++i_;
    } else {
      for (;;) {
        Espacos();
        if (Fim()) Falha("objeto sem fim");
        if (Atual() != '"') Falha("nome de membro esperado");
        // The member's defect is the one of its name if it has one, else the one of its value.
        tDefeito doNome = tDefeito::nenhum, doValor = tDefeito::nenhum;
        bool escapes = false;
        std::string nome = Texto(doNome, escapes);
        Esperar(':', "objeto sem fim", "':' esperado");
        tJson valor = Valor(profundidade + 1, doValor, "objeto sem fim");
        membros.push_back({std::move(nome), std::move(valor), doNome != tDefeito::nenhum ? doNome : doValor});
        Espacos();
        if (Fim()) Falha("objeto sem fim");
        if (Atual() == '}') break;
        if (Atual() != ',') Falha("',' esperado");
        ++i_;
      }
      // Steps over the '}' the loop stopped on.
      ++i_;
    }
    // A name given twice keeps its last value.
    std::stable_sort(membros.begin(), membros.end(),
                     [](const tMembro& a, const tMembro& b) { return a.nome < b.nome; });
    tObjetoJson unicos;
    // stable_sort keeps equal names in line order, so the last of a run is the one kept.
    // {"a":1,"b":2,"a":3} sorts to a:1, a:3, b:2 and keeps a:3 and b:2.
    for (std::size_t k = 0; k < membros.size(); ++k)
      if (k + 1 == membros.size() || membros[k + 1].nome != membros[k].nome) unicos.push_back(std::move(membros[k]));
    // Only members that are kept count. The first defect in name order becomes the object's.
    for (const tMembro& m : unicos)
      if (m.defeito != tDefeito::nenhum) {
        defeito = m.defeito;
        break;
      }
    return unicos;
  }

  tJson Lista(int profundidade, tDefeito& defeito) {
    if (profundidade >= kAninhamentoLido) Falha("aninhamento profundo demais");
    ++i_;
    std::vector<double> numeros;
    tListaJson itens;
    bool soNumeros = true;
    Espacos();
    if (!Fim() && Atual() == ']') {
      ++i_;
    } else {
      for (;;) {
        tDefeito doItem = tDefeito::nenhum;
        tJson item = Valor(profundidade + 1, doItem, "lista sem fim");
        // Keeps the first defect among the items, in line order; the calling Valor set defeito to
        // nenhum.
        if (defeito == tDefeito::nenhum) defeito = doItem;
        const bool numero = std::holds_alternative<std::int64_t>(item.v) || std::holds_alternative<double>(item.v);
        if (soNumeros && numero) {
          // Integers are widened to double here, so a list loses exactness past 2^53:
          // 9007199254740993 reads as 9007199254740992.
          numeros.push_back(std::holds_alternative<double>(item.v)
                                ? std::get<double>(item.v)
                                : static_cast<double>(std::get<std::int64_t>(item.v)));
        } else {
          // At the first item that is not a number, the numbers read so far are moved in as double
          // items, in order. [1,2,"x"] becomes 1.0, 2.0 and "x".
          if (soNumeros)
            for (const double d : numeros) itens.emplace_back().v = d;
          soNumeros = false;
          itens.push_back(std::move(item));
        }
        Espacos();
        if (Fim()) Falha("lista sem fim");
        if (Atual() == ']') break;
        if (Atual() != ',') Falha("',' esperado");
        ++i_;
      }
      ++i_;
    }
    tJson j;
    // "[]" leaves soNumeros true and gives an empty vector<double>.
    if (soNumeros)
      j.v = std::move(numeros);
    else
      j.v = std::move(itens);
    return j;
  }

  // A whole number written as one is read exactly, while an int64 holds it.
  tJson Numero() {
    const std::size_t inicio = i_;
    bool inteiro = true;
    if (Atual() == '-') ++i_;
    if (Fim()) Falha("fim inesperado num número");
    // After a leading 0 no more digits are taken, so "01" stops at the 1 and the caller fails on
    // it.
    if (Atual() == '0') {
      ++i_;
    } else if (Digito()) {
      while (Digito()) ++i_;
    } else {
      // A '-' that is not followed by a digit.
      Falha("número inválido ou fora do alcance");
    }
    if (!Fim() && Atual() == '.') {
      inteiro = false;
      ++i_;
      if (!Digito()) Falha("dígito esperado junto ao '.'");
      while (Digito()) ++i_;
    }
    if (!Fim() && (Atual() == 'e' || Atual() == 'E')) {
      inteiro = false;
      ++i_;
      if (!Fim() && (Atual() == '+' || Atual() == '-')) ++i_;
      if (!Digito()) Falha("número inválido ou fora do alcance");
      while (Digito()) ++i_;
    }
    // The line's value is an object or a list, so a closing bracket must follow a number; reaching
    // the end here is an error.
    if (Fim()) Falha("fim inesperado num número");
    const char* const primeiro = s_.data() + inicio;
    const char* const ultimo = s_.data() + i_;
    tJson j;
    std::int64_t n = 0;
    // from_chars fails when the value does not fit an int64, so 9223372036854775808 falls through
    // to the double path.
    if (inteiro && std::from_chars(primeiro, ultimo, n).ec == std::errc{}) {
      j.v = n;
      return j;
    }
    // Refused too when it overflows, or underflows to zero from digits that are not.
    double d = 0;
    if (std::from_chars(primeiro, ultimo, d).ec != std::errc{}) {
      // Moved back so the error names the number's first byte.
      i_ = inicio;
      Falha("número inválido ou fora do alcance");
    }
    j.v = d == 0 ? 0.0 : d;  // -0 is 0
    return j;
  }

  // A text, i_ at its opening quote; `escapes` tells whether it has any.
  std::string Texto(tDefeito& defeito, bool& escapes) {
    ++i_;
    std::string t;
    for (;;) {
      if (Fim()) Falha("texto sem fim");
      const unsigned char c = Atual();
      if (c == '"') {
        ++i_;
        return t;
      }
      // Control bytes below 0x20 must come escaped.
      if (c < 0x20) Falha("caractere de controle num texto");
      if (c == '\\') {
        escapes = true;
        Escape(t, defeito);
        continue;
      }
      const std::size_t n = TamanhoUtf8(s_, i_);
      if (n == 0) Falha("texto que não é UTF-8");
      t.append(s_.substr(i_, n));
      i_ += n;
    }
  }

  void Escape(std::string& t, tDefeito& defeito) {
    ++i_;
    if (Fim()) Falha("texto sem fim");
    switch (Atual()) {
      case '"': t.push_back('"'); break;
      case '\\': t.push_back('\\'); break;
      case '/': t.push_back('/'); break;
      case 'b': t.push_back('\b'); break;
      case 'f': t.push_back('\f'); break;
      case 'n': t.push_back('\n'); break;
      case 'r': t.push_back('\r'); break;
      case 't': t.push_back('\t'); break;
      case 'u': {
        ++i_;
        char32_t c = Hex4();
        if (c >= 0xD800 && c <= 0xDBFF && s_.substr(i_, 2) == "\\u") {
          // If the second escape is not a low half, i_ goes back to here, that escape is read
          // again on its own, and the high half stays lone.
          const std::size_t depois = i_;
          i_ += 2;
          const char32_t baixo = Hex4();
          if (baixo >= 0xDC00 && baixo <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (baixo - 0xDC00);
          else
            i_ = depois;
        }
        // A lone half keeps its own bytes, so that names still compare as sent.
        if (c >= 0xD800 && c <= 0xDFFF && defeito == tDefeito::nenhum) defeito = tDefeito::substituto;
        // Hex4 has already consumed the escape's digits, so this returns before the shared ++i_
        // below.
        AcrescentarUtf8(t, c);
        return;
      }
      default: Falha("escape desconhecido");
    }
    // Steps over the one-character escape letter.
    ++i_;
  }

  char32_t Hex4() {
    char32_t c = 0;
    // Exactly four hex digits, in either case; i_ ends just past them and the result is at most
    // 0xFFFF. "00e9" gives 0xE9.
    for (int k = 0; k < 4; ++k, ++i_) {
      if (Fim()) Falha("escape inválido");
      const unsigned char h = Atual();
      const int valor = h >= '0' && h <= '9'   ? h - '0'
                        : h >= 'a' && h <= 'f' ? h - 'a' + 10
                        : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                               : -1;
      if (valor < 0) Falha("escape inválido");
      c = c << 4 | static_cast<char32_t>(valor);
    }
    return c;
  }

  std::string_view s_;
  std::size_t i_ = 0;
};

tObjetoJson Analisar(std::string_view linha) {
  // Removes one trailing "\n"; the length limit is applied to what remains.
  if (!linha.empty() && linha.back() == '\n') linha.remove_suffix(1);
  if (linha.size() > TDivisorLinhas::kMaxLinha) Invalido("linha longa demais");
  tDefeito defeito = tDefeito::nenhum;
  tJson documento = TLeitorJson(linha).Ler(defeito);
  tObjetoJson* const objeto = std::get_if<tObjetoJson>(&documento.v);
  // A list parses, but only an object is a message.
  if (objeto == nullptr) Invalido("não é um objeto");
  // Defects are checked only after the whole line has parsed, so a syntax error anywhere is what
  // gets reported.
  if (defeito == tDefeito::profundo) Invalido("aninhamento profundo demais");
  if (defeito == tDefeito::substituto) Invalido("texto com metade de um par substituto");
  // The members are sorted by name with no repeats, as the binary search in Procurar requires.
  return std::move(*objeto);
}

// Binary search over the sorted members; returns nullptr when the name is absent.
const tJson* Procurar(const tObjetoJson& objeto, std::string_view nome) {
  const auto i = std::lower_bound(objeto.begin(), objeto.end(), nome,
                                  [](const tMembro& m, std::string_view n) { return m.nome < n; });
  return i != objeto.end() && i->nome == nome ? &i->valor : nullptr;
}

const tJson& Exigir(const tObjetoJson& objeto, std::string_view nome) {
  const tJson* valor = Procurar(objeto, nome);
  if (valor == nullptr) Invalido("falta \"" + std::string(nome) + "\"");
  return *valor;
}

// A whole number, however written, in [minimo, maximo].
std::int64_t Inteiro(const tJson& valor, std::string_view nome, std::int64_t minimo, std::int64_t maximo) {
  std::optional<std::int64_t> n;
  // An int64 is taken as it is. A double counts only if it is whole, so "id":1e3 gives 1000 and
  // 5.5 is refused.
  if (const auto* i = std::get_if<std::int64_t>(&valor.v)) n = *i;
  if (const auto* d = std::get_if<double>(&valor.v); d != nullptr && InteiroEmDouble(*d))
    n = static_cast<std::int64_t>(*d);
  if (!n || *n < minimo || *n > maximo) Invalido("\"" + std::string(nome) + "\" não é um inteiro válido");
  return *n;
}

// Ids must lie in [0, kMaxIdMensagem].
std::int64_t Id(const tObjetoJson& objeto) { return Inteiro(Exigir(objeto, kId), kId, 0, kMaxIdMensagem); }

std::string Texto(const tJson& valor, std::string_view nome) {
  const auto* t = std::get_if<std::string>(&valor.v);
  if (t == nullptr) Invalido("\"" + std::string(nome) + "\" não é um texto");
  return *t;
}

tValorFio LerValor(const tJson& valor) {
  struct tLeitor {
    tValorFio operator()(std::monostate) const { return std::monostate{}; }
    tValorFio operator()(bool b) const { return b; }
    // A plain integer becomes a double. Only {"inteiro":n} gives an int32, so 5 on the wire is the
    // double 5.0.
    tValorFio operator()(std::int64_t n) const { return static_cast<double>(n); }
    tValorFio operator()(double d) const { return d; }
    tValorFio operator()(const std::string& t) const { return t; }
    tValorFio operator()(const std::vector<double>& v) const { return v; }
    // A list holding anything but numbers cannot be a value; an empty list arrives as
    // vector<double> and is accepted.
    tValorFio operator()(const tListaJson&) const { Invalido("lista com algo que não é número"); }
    tValorFio operator()(const tObjetoJson& objeto) const {
      // The object must have exactly one member, "inteiro", whose value is whole and fits an
      // int32; {"inteiro":3000000000} is refused.
      if (objeto.size() == 1 && objeto[0].nome == kInteiro)
        return static_cast<std::int32_t>(Inteiro(objeto[0].valor, kInteiro, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
      // A reference is only range-checked here; Responder checks that the handle exists.
      if (objeto.size() == 1 && objeto[0].nome == kObjeto)
        return tReferencia{Inteiro(objeto[0].valor, kObjeto, 0, kMaxIdMensagem)};
      Invalido("valor desconhecido");
    }
  };
  return std::visit(tLeitor{}, valor.v);
}

}  // namespace

std::string TCodificadorJson::CodificarPedido(const tPedido& pedido) const {
  // The members are written in name order (args, id, membro, obj, op), matching the sorted order
  // the reader keeps.
  std::string s = "{";
  EscreverNome(s, kArgs);
  s.push_back('[');
  for (std::size_t i = 0; i < pedido.argumentos.size(); ++i) {
    if (i > 0) s.push_back(',');
    EscreverValor(s, pedido.argumentos[i]);
  }
  s.push_back(']');
  EscreverNome(s, kId);
  EscreverInteiro(s, pedido.id);
  EscreverNome(s, kMembro);
  // Strict mode, so a member name that is not UTF-8 throws ErroProtocolo out of this call.
  EscreverTexto(s, pedido.membro, true);
  EscreverNome(s, kObj);
  EscreverInteiro(s, pedido.objeto);
  EscreverNome(s, kOp);
  // Any operation other than chamar is written as atribuir.
  s.append(pedido.operacao == tOperacao::chamar ? "\"chamar\"" : "\"atribuir\"");
  s.append("}\n");
  return s;
}

std::string TCodificadorJson::CodificarResposta(const tResposta& resposta) const {
  std::string s = "{";
  switch (resposta.tipo) {
    case tResposta::tTipo::valor:
      EscreverNome(s, kId);
      EscreverInteiro(s, resposta.id);
      EscreverNome(s, kValor);
      // May throw ErroProtocolo for a text that is not UTF-8 or a number that is not finite inside
      // the value.
      EscreverValor(s, resposta.valor);
      break;
    case tResposta::tTipo::andamento:
      EscreverNome(s, kAndamento);
      s.append("true");
      EscreverNome(s, kId);
      EscreverInteiro(s, resposta.id);
      break;
    case tResposta::tTipo::erro:
      // Writes "erro" only for a failure listed in kFalhas. It goes before "id" to keep the
      // members in name order.
      for (const tNomeFalha& f : kFalhas)
        if (f.falha == resposta.falha) {
          EscreverNome(s, kErro);
          EscreverTexto(s, f.nome, true);
        }
      EscreverNome(s, kId);
      EscreverInteiro(s, resposta.id);
      EscreverNome(s, kMensagem);
      // Lenient mode: the bytes of the message never stop the reply from being written.
      EscreverTexto(s, resposta.mensagem, false);
      break;
  }
  s.append("}\n");
  return s;
}

tPedido TCodificadorJson::DecodificarPedido(std::string_view linha) const {
  const tObjetoJson j = Analisar(linha);
  tPedido p;
  // The members are checked in this order (id, obj, op, membro, args), so a line with several
  // faults reports the first.
  p.id = Id(j);
  p.objeto = Inteiro(Exigir(j, kObj), kObj, 0, kMaxIdMensagem);
  const std::string op = Texto(Exigir(j, kOp), kOp);
  if (op == "chamar")
    p.operacao = tOperacao::chamar;
  else if (op == "atribuir")
    p.operacao = tOperacao::atribuir;
  else
    Invalido("operação desconhecida");
  p.membro = Texto(Exigir(j, kMembro), kMembro);
  const tJson& args = Exigir(j, kArgs);
  // A list of numbers only goes straight in as doubles, including an empty list. Any other list is
  // read item by item through LerValor.
  if (const auto* numeros = std::get_if<std::vector<double>>(&args.v))
    for (const double d : *numeros) p.argumentos.emplace_back(std::in_place_type<double>, d);
  else if (const auto* lista = std::get_if<tListaJson>(&args.v))
    for (const tJson& a : *lista) p.argumentos.push_back(LerValor(a));
  else
    Invalido("\"args\" não é uma lista");
  // Responder relies on this when it takes argumentos.at(0).
  if (p.operacao == tOperacao::atribuir && p.argumentos.size() != 1) Invalido("uma atribuição leva um valor");
  return p;
}

tResposta TCodificadorJson::DecodificarResposta(std::string_view linha) const {
  const tObjetoJson j = Analisar(linha);
  tResposta r;
  r.id = Id(j);
  const tJson *valor = Procurar(j, kValor), *erro = Procurar(j, kErro), *andamento = Procurar(j, kAndamento);
  // The bools add up as 0 or 1, so exactly one of the three members must be present.
  if ((valor != nullptr) + (erro != nullptr) + (andamento != nullptr) != 1)
    Invalido("uma resposta leva \"valor\", \"erro\" ou \"andamento\"");
  if (valor != nullptr) {
    r.tipo = tResposta::tTipo::valor;
    r.valor = LerValor(*valor);
  } else if (andamento != nullptr) {
    const auto* a = std::get_if<bool>(&andamento->v);
    // andamento must be true; false is refused.
    if (a == nullptr || !*a) Invalido("\"andamento\" inválido");
    r.tipo = tResposta::tTipo::andamento;
  } else {
    r.tipo = tResposta::tTipo::erro;
    const std::string nome = Texto(*erro, kErro);
    bool conhecida = false;
    for (const tNomeFalha& f : kFalhas)
      if (nome == f.nome) r.falha = f.falha, conhecida = true;
    if (!conhecida) Invalido("falha desconhecida");
    // mensagem is optional when reading; it keeps its default when absent.
    if (const tJson* mensagem = Procurar(j, kMensagem)) r.mensagem = Texto(*mensagem, kMensagem);
  }
  return r;
}

std::optional<std::int64_t> TCodificadorJson::IdDoPedido(std::string_view linha) const {
  try {
    // Parses the whole line. A line whose JSON is bad, or whose id is missing or invalid, gives
    // nullopt; faults in other members do not matter here.
    return Id(Analisar(linha));
  } catch (const ErroProtocolo&) {
    return std::nullopt;
  }
}

}  // namespace zidod
