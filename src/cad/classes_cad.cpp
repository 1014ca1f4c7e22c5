// SPDX-License-Identifier: GPL-2.0-or-later
#include "cad/classes_cad.hpp"

namespace zidod {

namespace {

// Three names without a version, then the numbered names 14 to 25: fifteen in all, in that order.
std::vector<std::string> ListaClasses() {
  std::vector<std::string> nomes = {"AutoCAD.Application", "BricscadApp.AcadApplication", "GstarCad.Application"};
  for (int versao = 14; versao <= 25; ++versao) nomes.push_back("AutoCAD.Application." + std::to_string(versao));
  return nomes;
}

}  // namespace

// Built on the first call and kept, so later calls return the same vector.
const std::vector<std::string>& ClassesCad() {
  static const std::vector<std::string> nomes = ListaClasses();
  return nomes;
}

}  // namespace zidod
