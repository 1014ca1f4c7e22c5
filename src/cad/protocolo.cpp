// SPDX-License-Identifier: GPL-2.0-or-later
#include "cad/protocolo.hpp"

#include <type_traits>

namespace zidod {

void TDivisorLinhas::Acrescentar(std::string_view bytes) {
  if (excedido_) return;
  pendente_.append(bytes);
}

// The search starts at procurado_, so bytes already scanned are not searched again. When more than
// kMaxLinha (16 MiB) is pending with no newline, or a found line is longer than that, the divisor
// stops for good and drops its bytes.
std::optional<std::string> TDivisorLinhas::ProximaLinha() {
  if (excedido_) return std::nullopt;
  const std::size_t fim = pendente_.find('\n', procurado_);
  if (fim == std::string::npos) {
    procurado_ = pendente_.size();
    if (pendente_.size() > kMaxLinha) {
      excedido_ = true;
      pendente_.clear();
    }
    return std::nullopt;
  }
  std::string linha = pendente_.substr(0, fim);
  pendente_.erase(0, fim + 1);
  procurado_ = 0;
  // E.g. "ab\r\ncd" gives "ab" and keeps "cd" for a later call.
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  if (linha.size() > kMaxLinha) {
    excedido_ = true;
    pendente_.clear();
    return std::nullopt;
  }
  return linha;
}

tValorFio ValorSimplesNoFio(const tValor& valor) {
  return std::visit(
      [](const auto& x) -> tValorFio {
        // Objects become nothing, and every other kind is copied into the same kind of tValorFio.
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::shared_ptr<TObjetoAutomacao>>)
          return std::monostate{};
        else
          return x;
      },
      valor);
}

}  // namespace zidod
