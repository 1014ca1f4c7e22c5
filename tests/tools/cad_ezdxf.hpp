// What ezdxf, the independent reader, finds in a DXF file (cad_ezdxf.py).
#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace zidod::teste {

// One model-space polyline as the Python reader reports it; pontos holds each vertex's x and y in
// file order.
struct tPoligonalEzdxf {
  std::string camada;
  bool fechada = false;
  std::vector<std::pair<double, double>> pontos;
  std::vector<double> abaulamentos{};  // one per point
};

// Filled by LerComEzdxf. The fields after saida mean something only when lida is true, which needs
// a zero exit status and output that parses as JSON.
struct tLeituraEzdxf {
  bool lida = false;
  std::string saida;  // what the reader printed, for failure messages
  std::string versao;
  std::vector<std::string> erros;  // of its audit
  int correcoes = 0;
  std::vector<std::string> camadas;
  std::vector<tPoligonalEzdxf> poligonais;
};

inline tLeituraEzdxf LerComEzdxf(const std::string& caminho) {
  tLeituraEzdxf r;
  const std::string comando =
      std::string("/usr/bin/python3 ") + ZIDOD_EZDXF_LEITOR + " '" + caminho + "' 2>&1";
  FILE* processo = popen(comando.c_str(), "r");
  if (!processo) return r;
  char bloco[4096];
  std::size_t n = 0;
  while ((n = fread(bloco, 1, sizeof bloco, processo)) > 0) r.saida.append(bloco, n);
  // A nonzero exit status or a failed wait returns with lida still false.
  if (pclose(processo) != 0) return r;
  QJsonParseError erro{};
  const QJsonObject j =
      QJsonDocument::fromJson(QByteArray::fromStdString(r.saida), &erro).object();
  if (erro.error != QJsonParseError::NoError) return r;
  // Keys missing from the object read as empty strings, empty arrays or zero, since Qt's JSON
  // conversions give these for undefined values.
  const auto texto = [](const QJsonValue& v) { return v.toString().toStdString(); };
  r.versao = texto(j["versao"]);
  for (const QJsonValue& e : j["erros"].toArray()) r.erros.push_back(texto(e));
  r.correcoes = j["correcoes"].toInt();
  for (const QJsonValue& c : j["camadas"].toArray()) r.camadas.push_back(texto(c));
  for (const QJsonValue& p : j["poligonais"].toArray()) {
    const QJsonObject o = p.toObject();
    tPoligonalEzdxf q{texto(o["camada"]), o["fechada"].toBool(), {}};
    for (const QJsonValue& v : o["pontos"].toArray())
      q.pontos.emplace_back(v[0].toDouble(), v[1].toDouble());
    for (const QJsonValue& b : o["abaulamentos"].toArray()) q.abaulamentos.push_back(b.toDouble());
    r.poligonais.push_back(std::move(q));
  }
  r.lida = true;
  return r;
}

// The example as drawing it into a CAD leaves it: seven polylines, each on
// its layer with its vertices and none closed by its flag; the pavement
// layer ends on its first point, the gutter does not.
inline void ConferirExemploDesenhado(const tLeituraEzdxf& lido) {
  ASSERT_TRUE(lido.lida) << lido.saida;
  const std::vector<std::pair<std::string, std::size_t>> esperadas = {{"PLATAFORMA", 5},
                                                                      {"TALUDE_ATERRO_E", 2},
                                                                      {"TALUDE_ATERRO_D", 2},
                                                                      {"TALUDE_CORTE_ES", 2},
                                                                      {"TALUDE_CORTE_DI", 2},
                                                                      {"SARGETA_ESQUERD", 4},
                                                                      {"M1", 5}};
  // Fatal, so the indexed reads below stay within the vector.
  ASSERT_EQ(lido.poligonais.size(), esperadas.size());
  for (std::size_t i = 0; i < esperadas.size(); ++i) {
    EXPECT_EQ(lido.poligonais[i].camada, esperadas[i].first);
    EXPECT_EQ(lido.poligonais[i].pontos.size(), esperadas[i].second) << esperadas[i].first;
    EXPECT_FALSE(lido.poligonais[i].fechada);
  }
  // Index six is M1 and five is SARGETA_ESQUERD, following the order of esperadas.
  EXPECT_EQ(lido.poligonais[6].pontos.front(), lido.poligonais[6].pontos.back());
  EXPECT_NE(lido.poligonais[5].pontos.front(), lido.poligonais[5].pontos.back());
}

}  // namespace zidod::teste
