// SPDX-License-Identifier: GPL-2.0-or-later
#include "cad/objeto_membros.hpp"

namespace zidod {

// Nothing checks for an existing name. Since Achar takes the first match, an earlier member hides
// a later one of the same name.
void TObjetoComMembros::Membro(std::string nome, tLeitura leitura, tEscrita escrita) {
  membros_.push_back({std::move(nome), std::move(leitura), std::move(escrita)});
}

// A linear search in the order the members were added, comparing names with MesmoNome.
const TObjetoComMembros::tMembro& TObjetoComMembros::Achar(std::string_view membro) const {
  for (const tMembro& m : membros_)
    if (MesmoNome(m.nome, membro)) return m;
  throw ErroAutomacao(tFalhaAutomacao::membroDesconhecido,
                      "Nome desconhecido: " + std::string(membro) + ".");
}

// A member registered without a reading handler can only be written.
tValor TObjetoComMembros::Chamar(std::string_view membro, const std::vector<tValor>& argumentos) {
  const tMembro& m = Achar(membro);
  if (!m.leitura)
    throw ErroAutomacao(tFalhaAutomacao::falhou, "O membro " + m.nome + " só pode ser atribuído.");
  return m.leitura(argumentos);
}

void TObjetoComMembros::Atribuir(std::string_view membro, const tValor& valor) {
  const tMembro& m = Achar(membro);
  if (!m.escrita)
    throw ErroAutomacao(tFalhaAutomacao::falhou, "O membro " + m.nome + " é somente leitura.");
  m.escrita(valor);
}

// Counts from 0. An index at or past the end fails as the member failing, not as a missing member.
const tValor& TObjetoComMembros::Argumento(const std::vector<tValor>& argumentos, std::size_t i,
                                           std::string_view membro) {
  if (i >= argumentos.size())
    throw ErroAutomacao(tFalhaAutomacao::falhou,
                        "Faltam argumentos na chamada de " + std::string(membro) + ".");
  return argumentos[i];
}

}  // namespace zidod
