// SPDX-License-Identifier: GPL-2.0-or-later
// LibreCAD as the editor's CAD program: LibreCAD with the plugin, started on
// the real editor's display with the editor's HOME (its settings and its
// plugin folder) and socket folder, driven by real keys and clicks. What
// LibreCAD holds is read back from the drawing it saves, by ezdxf; what the
// editor got, from the file "Salvar" writes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <regex>
#include <sstream>

#include "apoio_x/editor_x.hpp"
#include "apoio_x/gemeo.hpp"
#include "cad/aviso_cad.hpp"
#include "cad_ezdxf.hpp"
#include "editing/estado_editor.hpp"
#include "platform/transporte_local.hpp"

namespace zidod {
namespace {

namespace fs = std::filesystem;

const std::string kExemplo = std::string(ZIDOD_DADOS) + "/exemplos/exemplo.tpo";
// The caption names the version of the file once it is saved.
const std::string kPrincipal = "^Editor de Zidod Evuv ";
const std::string kLibreCad = "^LibreCAD - \\[";
const std::string kSessao = "^Ligado ao Editor de Zidod Evuv$";
const std::string kErroCad = "^Erro no AutoCAD !!!$";
constexpr int kAbaPavimento = 3;

std::string Ler(const fs::path& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LibreCadX : public ::testing::Test {
 protected:
  LibreCadX() {
    // Settings that skip the first start's questions.
    fs::create_directories(editor.Pasta() / ".config/LibreCAD");
    std::ofstream(editor.Pasta() / ".config/LibreCAD/LibreCAD.conf")
        << "[Startup]\nFirstLoad=0\n[Appearance]\nLanguage=en\nLanguageCmd=en\n"
           "[Defaults]\nUnit=Millimeter\nUseQtFileOpenDialog=1\n";
    const fs::path plugins = editor.Pasta() / ".librecad/plugins";
    fs::create_directories(plugins);
    fs::copy_file(ZIDOD_PLUGIN_LIBRECAD, plugins / fs::path(ZIDOD_PLUGIN_LIBRECAD).filename());
    fs::last_write_time(arquivo, fs::file_time_type::clock::now() - std::chrono::hours(1));
    editor.IniciarAoLado({"librecad"});
  }

  // What the programs said, for a test that failed.
  void TearDown() override {
    if (HasFailure())
      std::cerr << "--- zidod-evuv.log\n"
                << Ler(editor.Pasta() / "zidod-evuv.log") << "--- librecad.log\n"
                << Ler(editor.Pasta() / "librecad.log");
  }

  void SetUp() override { ASSERT_TRUE(editor.EsperarJanela(kLibreCad, 30000)) << Ler(editor.Pasta() / "librecad.log"); }

  void Ativar(const std::string& titulo) {
    editor.X("xdotool search --onlyvisible --name '" + titulo + "' | tail -1 | xargs -r xdotool windowactivate --sync");
    EXPECT_TRUE(editor.EsperarAtiva(titulo)) << titulo;
  }

  // Plugins → "Ligar ao Editor de Zidod Evuv", from the keyboard: the
  // menu's first entry, the user's own plugins coming first.
  void Ligar() {
    Ativar(kLibreCad);
    editor.Teclas("alt");
    editor.Teclas("Right Right Right Right Down");
    editor.Assentar();
    editor.Teclas("Return");
    ASSERT_TRUE(editor.EsperarJanela(kSessao, 10000)) << Ler(editor.Pasta() / "librecad.log");
  }

  // A point of LibreCAD's drawing area, in its window.
  QPoint NoDesenho() {
    const QImage imagem = editor.Imagem(kLibreCad);
    return {imagem.width() * 2 / 5, imagem.height() / 2};
  }

  // A command typed into LibreCAD's command line, with the focus on the
  // drawing and no other command running; Escape ends it.
  void Comando(const std::vector<std::string>& linhas) {
    Ativar(kLibreCad);
    editor.Teclas("Escape Escape");
    editor.Clicar(kLibreCad, NoDesenho());
    editor.Teclas("Escape");
    for (const std::string& linha : linhas) {
      editor.Digitar(linha);
      editor.Teclas("Return");
      editor.Assentar();
    }
    editor.Teclas("Escape Escape");
  }

  // Saves LibreCAD's drawing (a new one: through its file dialog) and
  // reads it with ezdxf.
  teste::tLeituraEzdxf SalvarNoLibreCad() {
    const fs::path salvo = editor.Pasta() / "librecad.dxf";
    Ativar(kLibreCad);
    editor.Teclas("ctrl+s");
    EXPECT_TRUE(editor.EsperarAtiva("^Save Drawing As$"));
    editor.Digitar(salvo.string());
    editor.Teclas("Return");
    EXPECT_TRUE(editor.Esperar(
        [&] { return fs::exists(salvo) && editor.EsperarJanela("^LibreCAD - \\[librecad.dxf\\]", 100); }, 10000));
    return teste::LerComEzdxf(salvo.string());
  }

  // The middle of the longest horizontal white line on black in LibreCAD's
  // window: a point on the long side of what the drawing shows.
  QPoint SobreOLadoMaisLongo() {
    const QImage imagem = editor.Imagem(kLibreCad);
    const auto brilho = [&](int x, int y) { return qGray(imagem.pixel(x, y)); };
    QPoint melhor;
    int maior = 0;
    for (int y = 2; y + 2 < imagem.height(); ++y) {
      int inicio = 0;
      for (int x = 0; x <= imagem.width(); ++x) {
        const bool linha = x < imagem.width() && brilho(x, y) > 240 && brilho(x, y - 2) < 60 && brilho(x, y + 2) < 60;
        if (linha) continue;
        if (x - inicio > maior) maior = x - inicio, melhor = {(inicio + x) / 2, y};
        inicio = x + 1;
      }
    }
    return melhor;
  }

  // Saves with Ctrl+S and reads back what was written.
  TEstadoEditor Salvar() {
    const auto antes = fs::last_write_time(arquivo);
    Ativar(kPrincipal);
    editor.Teclas("ctrl+s");
    EXPECT_TRUE(editor.Esperar([&] { return fs::last_write_time(arquivo) != antes; })) << "not saved";
    editor.Assentar();
    TEstadoEditor lido;
    lido.LerTpo(arquivo);
    return lido;
  }

  // The batch tool, run as the user who runs the editor.
  std::string Lote(const std::string& argumentos) {
    return editor.X("cd '" + editor.Pasta().string() + "' && HOME='" + editor.Pasta().string() + "' XDG_RUNTIME_DIR='" +
                    (editor.Pasta() / "run").string() + "' " ZIDOD_LOTE " " + argumentos + " 2>&1; echo codigo=$?");
  }

  TEditorX editor{{"exemplo.tpo"}, {kExemplo}};
  std::string arquivo = (editor.Pasta() / "exemplo.tpo").string();
  TGemeo gemeo{editor, arquivo};
};

// The example drawn from the batch tool into LibreCAD: the polylines that
// LibreCAD saves are the section's, each on its layer.
TEST_F(LibreCadX, ExemploDesenhadoNoLibreCad) {
  ASSERT_NO_FATAL_FAILURE(Ligar());
  const std::string saida = Lote("cad exemplo.tpo");
  ASSERT_NE(saida.find("codigo=0"), std::string::npos) << saida;

  const teste::tLeituraEzdxf lido = SalvarNoLibreCad();
  teste::ConferirExemploDesenhado(lido);
  for (const auto& p : lido.poligonais)
    EXPECT_NE(std::find(lido.camadas.begin(), lido.camadas.end(), p.camada), lido.camadas.end()) << p.camada;
}

// With another CAD answering under the editor's first class name, the
// session takes the next one, and the editor, going down its list, still
// finds the other CAD first.
TEST_F(LibreCadX, OutroCadComOPrimeiroNomeFicaComEle) {
  editor.IniciarAoLado({ZIDOD_CAD_SUBSTITUTO, "--teste"});
  ASSERT_TRUE(editor.Esperar(
      [&] { return Ler(editor.Pasta() / "cad-substituto.log").find("pronto") != std::string::npos; }, 10000));
  ASSERT_NO_FATAL_FAILURE(Ligar());
  EXPECT_TRUE(fs::exists(editor.Pasta() / "run/AutoCAD.Application"));
  EXPECT_TRUE(fs::exists(editor.Pasta() / "run/BricscadApp.AcadApplication"));

  const std::string saida = Lote("cad exemplo.tpo");
  ASSERT_NE(saida.find("codigo=0"), std::string::npos) << saida;
  // What each CAD's model space holds, asked as the editor asks.
  setenv("XDG_RUNTIME_DIR", (editor.Pasta() / "run").c_str(), 1);
  TConectorSocketLocal conector;
  const auto Contar = [&](const char* classe) {
    const auto aplicacao = conector.ObterObjetoAtivo(classe);
    return aplicacao ? ComoObjeto(ComoObjeto(aplicacao->Ler("ActiveDocument"))->Ler("ModelSpace"))->Ler("Count")
                     : tValor{};
  };
  EXPECT_EQ(Contar("AutoCAD.Application"), tValor(std::int32_t{7}));
  EXPECT_EQ(Contar("BricscadApp.AcadApplication"), tValor(std::int32_t{0}));
}

// A closed polyline drawn in LibreCAD, clicked there and confirmed with
// Enter, becomes the pavement layer: its vertices closed on the first, and
// its area.
TEST_F(LibreCadX, PoligonalFechadaEscolhidaNoLibreCad) {
  // Drawn, closed, and the view zoomed to it ("za").
  ASSERT_NO_FATAL_FAILURE(Comando({"polyline", "0,0", "4,0", "4,0.5", "0,0.5", "close", "za"}));
  ASSERT_NO_FATAL_FAILURE(Ligar());

  Ativar(kPrincipal);
  editor.Clicar(kPrincipal, gemeo.Aba("pc1", kAbaPavimento));
  editor.Clicar(kPrincipal, gemeo.Centro("BitBtn3"));  // "Selecionar no CAD"
  ASSERT_TRUE(editor.EsperarAtiva(kLibreCad));
  editor.Assentar();
  editor.Clicar(kLibreCad, SobreOLadoMaisLongo());
  editor.Teclas("Return");
  ASSERT_TRUE(editor.EsperarAtiva(kPrincipal));

  const TEstadoEditor lido = Salvar();
  const TSegs& camada = lido.secao.segs[segCamada1];
  ASSERT_EQ(camada.nPontos, 5);
  const std::vector<std::pair<double, double>> esperados = {{0, 0}, {4, 0}, {4, 0.5}, {0, 0.5}, {0, 0}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(camada.x[k], esperados[k].first) << k;
    EXPECT_EQ(camada.y[k], esperados[k].second) << k;
  }
  EXPECT_EQ(camada.area, "2.00000");
}

// A line picked in LibreCAD is no polyline: the editor says so and keeps
// its table.
TEST_F(LibreCadX, LinhaEscolhidaNoLibreCadNaoEPolilinha) {
  const std::string original = Ler(arquivo);
  ASSERT_NO_FATAL_FAILURE(Comando({"line", "0,0", "4,0", "", "za"}));
  ASSERT_NO_FATAL_FAILURE(Ligar());

  Ativar(kPrincipal);
  editor.Clicar(kPrincipal, gemeo.Centro("BitBtn1"));  // "Selecionar no CAD" of the platform
  ASSERT_TRUE(editor.EsperarAtiva(kLibreCad));
  editor.Assentar();
  editor.Clicar(kLibreCad, SobreOLadoMaisLongo());
  editor.Teclas("Return");
  ASSERT_TRUE(editor.EsperarJanela("^Erro na seleção$", 10000));
  Ativar("^Erro na seleção$");
  editor.Teclas("Return");
  ASSERT_TRUE(editor.EsperarSemJanela("^Erro na seleção$"));
  Salvar();
  EXPECT_EQ(Ler(arquivo), original);
}

// What ends a pick before the user has: each gives its message, and the
// editor's file is saved as it was.
TEST_F(LibreCadX, SelecaoInterrompidaNaoMudaNada) {
  const std::string original = Ler(arquivo);
  const struct {
    const char* caso;
    std::function<void()> interromper;
    bool libreCadFica;
  } casos[] = {
      {"a sessão desligada",
       [&] {
         Ativar(kSessao);
         editor.Teclas("Return");  // "Desligar"
       },
       true},
      {"o desenho fechado",
       [&] {
         Ativar(kLibreCad);
         editor.Teclas("ctrl+w");
       },
       true},
      {"o LibreCAD fechado",
       [&] {
         Ativar(kLibreCad);
         editor.Teclas("alt+F4");
       },
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ASSERT_NO_FATAL_FAILURE(Ligar());
    Ativar(kPrincipal);
    editor.Clicar(kPrincipal, gemeo.Centro("BitBtn1"));  // "Selecionar no CAD" of the platform
    ASSERT_TRUE(editor.EsperarAtiva(kLibreCad));
    editor.Assentar();
    c.interromper();
    ASSERT_TRUE(editor.EsperarJanela(kErroCad, 10000));
    Ativar(kErroCad);
    editor.Teclas("Return");
    ASSERT_TRUE(editor.EsperarSemJanela(kErroCad));
    EXPECT_TRUE(editor.EsperarSemJanela(kSessao));
    EXPECT_EQ(Salvar().secao.segs[segPlataforma].nPontos, 5);
    EXPECT_EQ(Ler(arquivo), original);
    if (!c.libreCadFica) {
      EXPECT_TRUE(editor.EsperarSemJanela(kLibreCad, 10000));
      continue;
    }
    EXPECT_TRUE(editor.EsperarJanela("^LibreCAD"));
    // The next session needs a drawing.
    if (editor.EsperarJanela("^LibreCAD$", 1000)) {
      Ativar("^LibreCAD$");
      editor.Teclas("ctrl+n");
    }
  }
}

// A LibreCAD with a dialog open is busy: the editor retries for 7.5 s, then
// says so, and changes nothing.
TEST_F(LibreCadX, DesenhoOcupadoNaoMudaNada) {
  const std::string original = Ler(arquivo);
  ASSERT_NO_FATAL_FAILURE(Ligar());
  Ativar(kLibreCad);
  editor.Teclas("alt");
  editor.Teclas("Right Down Return");  // Options → Application Preferences
  ASSERT_TRUE(editor.Esperar([&] {
    const std::string ativa = editor.JanelaAtiva();
    return !ativa.empty() && !std::regex_search(ativa, std::regex(kLibreCad));
  })) << "no dialog";

  Ativar(kPrincipal);
  const auto inicio = std::chrono::steady_clock::now();
  editor.Clicar(kPrincipal, gemeo.Centro("BitBtn1"));
  ASSERT_TRUE(editor.EsperarJanela(kErroCad, 15000));
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(7500));
  Ativar(kErroCad);
  editor.Teclas("Return");
  ASSERT_TRUE(editor.EsperarSemJanela(kErroCad));
  Salvar();
  EXPECT_EQ(Ler(arquivo), original);
  EXPECT_TRUE(editor.EsperarJanela(kSessao)) << "the session goes on";
}

}  // namespace
}  // namespace zidod
