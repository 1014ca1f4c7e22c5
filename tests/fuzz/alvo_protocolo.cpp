/*
 * Fuzz target: the input line goes through the JSON protocol codec first as a request and then as
 * a reply, and inputs rejected with ErroProtocolo are ignored.
 */
#include <cstdlib>

#include "alvos.hpp"
#include "cad/protocolo_json.hpp"

namespace zidod {

void ExercitarProtocolo(std::string_view linha) {
  const TCodificadorJson codificador;
  codificador.IdDoPedido(linha);
  try {
    const tPedido pedido = codificador.DecodificarPedido(linha);
    const std::string de_novo = codificador.CodificarPedido(pedido);
    // Only the codec's own output must survive one more decode and encode unchanged, and the raw
    // input is never compared; abort flags the case to the fuzzer.
    if (codificador.CodificarPedido(codificador.DecodificarPedido(de_novo)) != de_novo) std::abort();
  } catch (const ErroProtocolo&) {
  }
  try {
    const tResposta resposta = codificador.DecodificarResposta(linha);
    const std::string de_novo = codificador.CodificarResposta(resposta);
    if (codificador.CodificarResposta(codificador.DecodificarResposta(de_novo)) != de_novo) std::abort();
  } catch (const ErroProtocolo&) {
  }
}

}  // namespace zidod
