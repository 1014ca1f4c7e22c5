// The four pages of the main window: their widgets, and the buttons' handlers.
// The controls with a value are wired by the binding table (janela_ligacoes.cpp).
#include "janela_paginas.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "campos_manuais.hpp"

namespace zidod {

namespace {

// A widget that only reports clicks: the click areas over the slope diagram.
class TAreaClique : public QWidget {
 public:
  // Only stores the click handler. A plain QWidget paints nothing itself, so the parent's picture
  // shows through the area.
  TAreaClique(QWidget* pai, std::function<void()> aoClicar) : QWidget(pai), aoClicar_(std::move(aoClicar)) {}

 protected:
  // Any mouse button pressed anywhere in the area runs the handler. The event's position and
  // button are not looked at.
  void mousePressEvent(QMouseEvent*) override { aoClicar_(); }

 private:
  std::function<void()> aoClicar_;
};

// The identifier column is edited through the identifier list, not in the cell.
class TDelegadoIdentificador : public QStyledItemDelegate {
 public:
  TDelegadoIdentificador(QObject* pai, std::function<void(int)> aoEditar)
      : QStyledItemDelegate(pai), aoEditar_(std::move(aoEditar)) {}
  // Columns other than 4 get the usual editor. For column 4 the handler receives the row counted
  // from 1 (the table's first row arrives as 1). Returning null leaves the cell with no editor, so
  // the value changes only through what the handler opens.
  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
    if (indice.column() != 4) return QStyledItemDelegate::createEditor(pai, opcao, indice);
    aoEditar_(indice.row() + 1);
    return nullptr;
  }

 private:
  std::function<void(int)> aoEditar_;
};

// The label is created with the given parent, which owns it and deletes it with itself.
QLabel* Rotulo(const QString& texto, QWidget* pai) { return new QLabel(texto, pai); }

// What the identifier column needs to show its longest identifier whole: the
// text, the cell's text margins and the grid line.
int LarguraIdentificador(const QTableView* tabela) {
  int texto = 0;
  for (const tIdentificador& id : kIdentificadores)
    texto = std::max(texto, tabela->fontMetrics().horizontalAdvance(
                                QString::fromUtf8(id.texto.data(), static_cast<int>(id.texto.size()))));
  // The margin counts on both sides of the text, plus one pixel for the grid line. With a widest
  // identifier of 100 px and a metric of 2, the width is 100 + 2·3 + 1 = 107.
  const int margem = tabela->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabela) + 1;
  return texto + 2 * margem + 1;
}

// The computed area of an element and, below it, the warnings about its
// outline, in a muted warning colour: they inform and block nothing.
void CriarAreaCalculada(QWidget* pai, const QString& nome, QLabel*& area, QLabel*& aviso) {
  // Both labels start empty, and their object names are built from the suffix, e.g.
  // "areaCalculadaCamada" and "avisoAreaCamada".
  area = Rotulo("", pai);
  area->setObjectName("areaCalculada" + nome);
  aviso = Rotulo("", pai);
  aviso->setObjectName("avisoArea" + nome);
  // Wrapping lets a long warning grow in height instead of widening its panel.
  aviso->setWordWrap(true);
  // Only WindowText changes, so the label keeps the rest of its inherited palette.
  QPalette cores = aviso->palette();
  cores.setColor(QPalette::WindowText, QColor(138, 90, 0));
  aviso->setPalette(cores);
}

// Column widths fit "-123.456" and ">>" in the window's font.
constexpr int kLarguraMarcador = 22;

}  // namespace

// Replaces any earlier platform page record. The page is made without a parent and belongs to
// whoever places the returned widget.
QWidget* TForm1::CriarPlataforma() {
  plataforma_ = std::make_unique<tPaginaPlataforma>();
  tPaginaPlataforma& p = *plataforma_;
  p.pagina = new QWidget;
  p.pagina->setObjectName("pterra");
  auto* coluna = new QVBoxLayout(p.pagina);
  coluna->setContentsMargins(2, 2, 2, 2);

  auto* panel2 = new QWidget(p.pagina);
  panel2->setObjectName("Panel2");
  auto* grade = new QVBoxLayout(panel2);
  grade->setContentsMargins(1, 1, 1, 1);
  // Six column widths, the first of them the marker column. The state's sg1 data and
  // sg1LinhaNovaExit go to the table maker.
  p.sg1 = CriarTabela(estado_.plataforma.sg1, p.modelo, {kLarguraMarcador, 48, 48, 24, 140, -1},
                      &TEstadoEditor::sg1LinhaNovaExit);
  p.sg1->setObjectName("sg1");
  p.sg1->setParent(panel2);
  // The delegate is parented to the table and goes with it. An attempt to edit column 4 runs
  // sg1GetEditText with column 4 and the row it was given.
  p.sg1->setItemDelegate(new TDelegadoIdentificador(p.sg1, [this](int linha) {
    Executar([&] { estado_.sg1GetEditText(4, linha); });
  }));
  // Queued, so sg1AfterEdit runs from the event loop after the model has finished emitting
  // celulaEditada, not inside the edit itself.
  connect(p.modelo, &TModeloTabela::celulaEditada, this, [this] { Executar([&] { estado_.sg1AfterEdit(); }); }, Qt::QueuedConnection);
  grade->addWidget(p.sg1);
  p.comboponto = new QComboBox(panel2);
  p.comboponto->setObjectName("comboponto");
  p.comboponto->setEditable(true);
  p.comboponto->setFixedSize(169, 21);
  // Same identifier list and same UTF-8 conversion as LarguraIdentificador, so the combo holds the
  // very texts whose width was measured.
  for (const tIdentificador& id : kIdentificadores)
    p.comboponto->addItem(QString::fromUtf8(id.texto.data(), static_cast<int>(id.texto.size())));
  p.comboponto->hide();
  coluna->addWidget(panel2, 1);

  auto* botoes = new QHBoxLayout;
  p.BitBtn1 = new QPushButton("Selecionar no CAD", p.pagina);
  p.BitBtn4 = new QPushButton("Entrada Manual", p.pagina);
  p.BitBtn1->setObjectName("BitBtn1");
  p.BitBtn4->setObjectName("BitBtn4");
  // Each button handler goes through Executar, as every handler on these pages does.
  connect(p.BitBtn1, &QPushButton::clicked, this, [this] { Executar([&] { estado_.BitBtn1Click(); }); });
  connect(p.BitBtn4, &QPushButton::clicked, this, [this] { Executar([&] { estado_.BitBtn4Click(); }); });
  botoes->addWidget(p.BitBtn1);
  botoes->addWidget(p.BitBtn4);
  coluna->addLayout(botoes);

  auto* pistas = new QGroupBox("Configuração das Pistas", p.pagina);
  auto* gradePistas = new QGridLayout(pistas);
  // Makes one group box in the tracks grid at the given row and column, with its object name equal
  // to its title. Returns it with the choice that CriarEscolha builds in it, always with 2 as the
  // last argument here.
  const auto escolha = [&](const QString& titulo, const QStringList& itens, int linha, int col) {
    auto* grupo = new QGroupBox(titulo, pistas);
    grupo->setObjectName(titulo);
    gradePistas->addWidget(grupo, linha, col);
    return std::pair{grupo, CriarEscolha(grupo, itens, 2)};
  };
  // Only the choice is kept for the track count, caimento and eixo. The rotation points also keep
  // their group box, through std::tie.
  p.radioqtdepistas = escolha("Quantidade de Pistas", {"uma", "duas"}, 0, 0).second;
  std::tie(p.grupoPtsRotacao, p.radioptsrotacao) = escolha("Pontos de Rotação", {"um", "dois"}, 0, 1);
  p.radiocaimento = escolha("Caimento", {"Duplo", "Simples"}, 1, 0).second;
  p.radioeixo = escolha("Eixo de Rotação", {"esquerdo", "centro", "direito", "interno", "externo"}, 2, 0).second;
  // The widget holding the first axis button is placed again at row 2, now spanning both grid
  // columns, so the five choices get the box's full width.
  gradePistas->addWidget(p.radioeixo->buttons().front()->parentWidget(), 2, 0, 1, 2);
  coluna->addWidget(pistas);

  coluna->addWidget(Rotulo("Descrição da Zidod Evuv", p.pagina));
  p.Memo1 = new QPlainTextEdit(p.pagina);
  p.Memo1->setObjectName("Memo1");
  p.Memo1->setMaximumHeight(90);
  p.Memo1->setTabChangesFocus(true);  // Tab leaves the description; Enter breaks the line
  coluna->addWidget(p.Memo1);
  p.dxButton2 = new QPushButton("Desenhar seção tipo no CAD", p.pagina);
  connect(p.dxButton2, &QPushButton::clicked, this, [this] { Executar([&] { estado_.dxButton2Click(); }); });
  coluna->addWidget(p.dxButton2);
  return p.pagina;
}

// The left panel keeps its design width unless the platform table needs more
// to show every column whole in the window's font, with room for its
// vertical scroll bar; its identifier column, the last, takes the room.
void TForm1::AjustarPainelEsquerdo() {
  // Needs CriarPlataforma to have run and pc1_ to be set. The need is the identifier width, plus
  // the scroll bar, plus columns 0 to 3 at their current widths.
  QTableView* sg1 = plataforma_->sg1;
  int necessaria = LarguraIdentificador(sg1) + sg1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sg1);
  for (int c = 0; c < 4; ++c) necessaria += sg1->columnWidth(c);
  // E.g. needing 380 px when the viewport can reach 350 gives falta 30 and widens a 300 px panel
  // to 330. A zero or negative falta changes nothing, so the panel is never narrowed.
  const int falta = necessaria - sg1->maximumViewportSize().width();
  QWidget* painel = pc1_->parentWidget();
  if (falta > 0) painel->setFixedWidth(painel->width() + falta);
}

// Replaces any earlier slopes page record. Like the other page makers, it returns a page that has
// no parent.
QWidget* TForm1::CriarTaludes() {
  taludes_ = std::make_unique<tPaginaTaludes>();
  tPaginaTaludes& t = *taludes_;
  t.pagina = new QWidget;
  t.pagina->setObjectName("ptal");
  auto* coluna = new QVBoxLayout(t.pagina);
  coluna->setContentsMargins(2, 2, 2, 2);

  t.itl = new TAreaImagem(diagrama_, t.pagina);
  t.itl->setObjectName("itl");
  // The size is fixed because the click areas and choices below are placed by pixel coordinates
  // over the diagram.
  t.itl->setFixedSize(311, 129);
  // Each area is a 129 × 41 child of the diagram at (x, y). The action is copied into the click
  // handler, which outlives this call.
  const auto area = [&](int x, int y, std::function<void()> acao) {
    auto* a = new TAreaClique(t.itl, [this, acao] { Executar(acao); });
    a->setGeometry(x, y, 129, 41);
    return a;
  };
  // Two columns of two areas each: x 24 and 160, y 24 and 64.
  t.Image3 = area(24, 24, [this] { estado_.Image3Click(); });
  t.Image4 = area(24, 64, [this] { estado_.Image4Click(); });
  t.Image1 = area(160, 24, [this] { estado_.Image1Click(); });
  t.Image2 = area(160, 64, [this] { estado_.Image2Click(); });
  // With the label on the left, the button is moved so that its right edge sits at x + 17. E.g. a
  // 40 px wide button with x 29 goes to 6, with its right edge at 46.
  const auto escolha = [&](const char* nome, int x, int y, bool legendaAEsquerda) {
    auto* r = new QRadioButton(nome, t.itl);
    r->setObjectName(nome);
    r->setAutoExclusive(false);  // the state decides which one is checked
    if (legendaAEsquerda) r->setLayoutDirection(Qt::RightToLeft);
    // Sized to its text first, because the move for a left-hand label uses the width.
    r->adjustSize();
    r->move(legendaAEsquerda ? x + 17 - r->width() : x, y);
    return r;
  };
  t.ce = escolha("CE", 29, 21, true);
  t.ae = escolha("AE", 29, 93, true);
  t.CD = escolha("CD", 248, 21, false);
  t.AD = escolha("AD", 248, 93, false);
  coluna->addWidget(t.itl);

  t.pgcategorias = new QTabBar(t.pagina);
  t.pgcategorias->setObjectName("pgcategorias");
  for (const char* c : {"1ª Categoria", "2ª Categoria", "3ª Categoria"}) t.pgcategorias->addTab(c);
  coluna->addWidget(t.pgcategorias);

  t.Panel14 = new QWidget(t.pagina);
  t.Panel14->setObjectName("Panel14");
  auto* painel = new QVBoxLayout(t.Panel14);
  painel->setContentsMargins(0, 0, 0, 0);
  // Three columns: the marker and two of 56 px.
  t.sg2 = CriarTabela(estado_.taludes.sg2, t.modelo, {kLarguraMarcador, 56, 56}, &TEstadoEditor::sg2LinhaNovaExit);
  t.sg2->setObjectName("sg2");
  // Queued for the same reason as the platform table: sg2AfterEdit runs after the edit has
  // finished.
  connect(t.modelo, &TModeloTabela::celulaEditada, this, [this] { Executar([&] { estado_.sg2AfterEdit(); }); }, Qt::QueuedConnection);
  painel->addWidget(t.sg2, 1);
  auto* manual = new QGroupBox("Entrada Manual", t.Panel14);
  manual->setObjectName("GroupBox5");
  auto* gradeManual = new QGridLayout(manual);
  // A grid of four columns: labels in column 0 and fields spanning 1 to 3. The Rampa line is the
  // exception, with p00 and p01 on either side of a "/" in column 2.
  gradeManual->addWidget(Rotulo("Do Ponto Selecionado", manual), 0, 0, 1, 4);
  t.dt0 = CriarCampoManual("dt0", false);
  t.p00 = CriarCampoManual("p00", false);
  t.p01 = CriarCampoManual("p01", false);
  t.dn0 = CriarCampoManual("dn0", false);
  t.pr0 = CriarCampoManual("pr0", false);
  gradeManual->addWidget(Rotulo("Distância", manual), 1, 0);
  gradeManual->addWidget(t.dt0, 1, 1, 1, 3);
  gradeManual->addWidget(Rotulo("Rampa", manual), 2, 0);
  gradeManual->addWidget(t.p00, 2, 1);
  gradeManual->addWidget(Rotulo("/", manual), 2, 2);
  gradeManual->addWidget(t.p01, 2, 3);
  gradeManual->addWidget(Rotulo("Desnível", manual), 3, 0);
  gradeManual->addWidget(t.dn0, 3, 1, 1, 3);
  gradeManual->addWidget(Rotulo("% Rampa", manual), 4, 0);
  gradeManual->addWidget(t.pr0, 4, 1, 1, 3);
  auto* inserir = new QPushButton("Inserir Ponto", manual);
  inserir->setObjectName("Button3");
  connect(inserir, &QPushButton::clicked, this, [this] { Executar([&] { estado_.Button3Click(); }); });
  gradeManual->addWidget(inserir, 5, 0, 1, 4);
  painel->addWidget(manual);
  t.BitBtn2 = new QPushButton("Selecionar no CAD", t.Panel14);
  connect(t.BitBtn2, &QPushButton::clicked, this, [this] { Executar([&] { estado_.BitBtn2Click(); }); });
  painel->addWidget(t.BitBtn2);
  coluna->addWidget(t.Panel14, 1);

  auto* prefixos = new QGridLayout;
  // Made without a parent. Adding their layout to the page's column gives them the page as parent.
  t.Edit3 = CriarCampo(Tentrada::enString, "Edit3");
  t.Edit4 = CriarCampo(Tentrada::enString, "Edit4");
  prefixos->addWidget(Rotulo("Prefixo de Locação do Talude", t.pagina), 0, 0);
  prefixos->addWidget(t.Edit3, 0, 1);
  prefixos->addWidget(Rotulo("Prefixo de Locação do OFFSET", t.pagina), 1, 0);
  prefixos->addWidget(t.Edit4, 1, 1);
  coluna->addLayout(prefixos);
  return t.pagina;
}

// Builds one side's gutter group and stores its fields in `lado`. `esquerda` picks the object
// names, the titles and which state handler the delete button calls. The group has no parent until
// the caller adds it.
QGroupBox* TForm1::CriarSarjeta(const QString& titulo, tLadoSarjeta& lado, bool esquerda) {
  auto* grupo = new QGroupBox(titulo);
  auto* grade = new QGridLayout(grupo);
  auto* existente = new QGroupBox("Existente Em", grupo);
  existente->setObjectName(esquerda ? "ude" : "udd");
  lado.existencia = CriarEscolha(existente, {"Corte", "Aterro", "Corte/Aterro"}, 3);
  grade->addWidget(existente, 0, 0, 1, 2);
  // Starts with no text, unlike the other labels of the group.
  lado.rotuloLargura = Rotulo("", grupo);
  // Object names differ by side only in their last letter: "lte"/"ltd", "lbe"/"lbd", "ade"/"add",
  // "ple"/"pld".
  lado.larguraTopo = CriarCampo(Tentrada::enString, esquerda ? "lte" : "ltd");
  lado.larguraBase = CriarCampo(Tentrada::enString, esquerda ? "lbe" : "lbd");
  lado.profundidade = CriarCampo(Tentrada::enString, esquerda ? "ade" : "add");
  lado.prefixo = CriarCampo(Tentrada::enString, esquerda ? "ple" : "pld");
  grade->addWidget(lado.rotuloLargura, 1, 0);
  grade->addWidget(lado.larguraTopo, 1, 1);
  grade->addWidget(Rotulo("Largura da Base", grupo), 2, 0);
  grade->addWidget(lado.larguraBase, 2, 1);
  grade->addWidget(Rotulo("Profundidade", grupo), 3, 0);
  grade->addWidget(lado.profundidade, 3, 1);
  grade->addWidget(Rotulo("Prefixo de Locação", grupo), 4, 0);
  grade->addWidget(lado.prefixo, 4, 1);
  lado.acompanhar = new QCheckBox("Acompanhar rampa do talude de corte", grupo);
  grade->addWidget(lado.acompanhar, 5, 0, 1, 2);
  // Names "areaCalculadaSarjetaEsq" and "avisoAreaSarjetaEsq" on the left, with the same names
  // ending in "Dir" on the right.
  CriarAreaCalculada(grupo, esquerda ? "SarjetaEsq" : "SarjetaDir", lado.areaCalculada, lado.avisoArea);
  grade->addWidget(lado.areaCalculada, 6, 0, 1, 2);
  grade->addWidget(lado.avisoArea, 7, 0, 1, 2);
  lado.apagar = new QPushButton(esquerda ? "Apagar Sarjeta Esquerda" : "Apagar Sarjeta Direita", grupo);
  grade->addWidget(lado.apagar, 8, 0, 1, 2);

  // `esquerda` is copied into the handler. The left delete button calls Button1Click and the right
  // one calls Button2Click.
  connect(lado.apagar, &QPushButton::clicked, this,
          [this, esquerda] { Executar([&] { esquerda ? estado_.Button1Click() : estado_.Button2Click(); }); });
  return grupo;
}

QWidget* TForm1::CriarSarjetas() {
  sarjetas_ = std::make_unique<tPaginaSarjetas>();
  sarjetas_->pagina = new QWidget;
  sarjetas_->pagina->setObjectName("psarg");
  auto* coluna = new QVBoxLayout(sarjetas_->pagina);
  // Left side above right. The stretch keeps both groups at the top when the page is taller.
  coluna->addWidget(CriarSarjeta("Sarjeta Esquerda", sarjetas_->esquerda, true));
  coluna->addWidget(CriarSarjeta("Sarjeta Direita", sarjetas_->direita, false));
  coluna->addStretch(1);
  return sarjetas_->pagina;
}

// Replaces any earlier paving page record.
QWidget* TForm1::CriarPavimento() {
  pavimento_ = std::make_unique<tPaginaPavimento>();
  tPaginaPavimento& v = *pavimento_;
  v.pagina = new QWidget;
  v.pagina->setObjectName("tbsPavimento");
  auto* coluna = new QVBoxLayout(v.pagina);
  coluna->setContentsMargins(2, 2, 2, 2);

  auto* numero = new QHBoxLayout;
  numero->addWidget(Rotulo("NÚMERO DE CAMADAS DO REVESTIMENTO", v.pagina));
  v.ncam = new QSpinBox(v.pagina);
  v.ncam->setObjectName("ncam");
  // The range runs from 1 to kNumCamadas, the same count as the layer tabs below, so the value is
  // never 0.
  v.ncam->setRange(1, kNumCamadas);
  v.ncam->findChild<QLineEdit*>()->setReadOnly(true);  // only its arrows change it
  numero->addWidget(v.ncam);
  coluna->addLayout(numero);

  v.pc = new QTabBar(v.pagina);
  v.pc->setObjectName("pc");
  // Scroll buttons let every one of the kNumCamadas tabs be reached when they do not fit the
  // width.
  v.pc->setUsesScrollButtons(true);
  // Tabs are numbered from 1: "1º Camada", "2º Camada" and on up to kNumCamadas.
  for (int n = 1; n <= kNumCamadas; ++n) v.pc->addTab(QString("%1º Camada").arg(n));
  coluna->addWidget(v.pc);

  auto* dados = new QGridLayout;
  v.Edit1 = CriarCampo(Tentrada::enString, "Edit1");
  v.gc1 = new QComboBox(v.pagina);
  v.gc1->setObjectName("gc1");
  v.gc1->setEditable(true);
  v.Edit2 = CriarCampo(Tentrada::enString, "Edit2");
  v.Edit5 = CriarCampo(Tentrada::enString, "Edit5");
  // The area field shows a value and cannot be typed into.
  v.Edit5->setReadOnly(true);
  dados->addWidget(Rotulo("Descrição", v.pagina), 0, 0);
  dados->addWidget(v.Edit1, 0, 1, 1, 2);
  dados->addWidget(Rotulo("Material", v.pagina), 1, 0);
  dados->addWidget(v.gc1, 1, 1, 1, 2);
  dados->addWidget(Rotulo("Prefixo de Locação", v.pagina), 2, 0);
  dados->addWidget(v.Edit2, 2, 1, 1, 2);
  dados->addWidget(Rotulo("Área", v.pagina), 3, 0);
  dados->addWidget(v.Edit5, 3, 1);
  dados->addWidget(Rotulo("m2", v.pagina), 3, 2);
  CriarAreaCalculada(v.pagina, "Camada", v.areaCalculada, v.avisoArea);
  dados->addWidget(v.areaCalculada, 4, 1, 1, 2);
  dados->addWidget(v.avisoArea, 5, 0, 1, 3);
  coluna->addLayout(dados);

  // Three columns: the marker and two of 60 px.
  v.sg3 = CriarTabela(estado_.pavimento.sg3, v.modelo, {kLarguraMarcador, 60, 60}, &TEstadoEditor::sg3LinhaNovaExit);
  v.sg3->setObjectName("sg3");
  connect(v.modelo, &TModeloTabela::celulaEditada, this, [this] { Executar([&] { estado_.sg3AfterEdit(); }); }, Qt::QueuedConnection);
  coluna->addWidget(v.sg3, 1);
  auto* botoes = new QHBoxLayout;
  v.BitBtn3 = new QPushButton("Selecionar no CAD", v.pagina);
  v.BitBtn3->setObjectName("BitBtn3");
  connect(v.BitBtn3, &QPushButton::clicked, this, [this] { Executar([&] { estado_.BitBtn3Click(); }); });
  v.Button7 = new QPushButton("Apagar Camada", v.pagina);
  connect(v.Button7, &QPushButton::clicked, this, [this] { Executar([&] { estado_.Button7Click(); }); });
  botoes->addWidget(v.BitBtn3);
  botoes->addWidget(v.Button7);
  coluna->addLayout(botoes);

  auto* totais = new QGridLayout;
  // The two totals use the distance kind of field, unlike the text fields above.
  v.edit6 = CriarCampo(Tentrada::enDistancia, "edit6");
  v.edit7 = CriarCampo(Tentrada::enDistancia, "edit7");
  totais->addWidget(Rotulo("Largura Total", v.pagina), 0, 0);
  totais->addWidget(v.edit6, 0, 1);
  totais->addWidget(Rotulo("Espessura Total", v.pagina), 1, 0);
  totais->addWidget(v.edit7, 1, 1);
  coluna->addLayout(totais);

  // Read by nothing, and "Inserir Camada" stays disabled.
  auto* revestimento = new QGroupBox("Dados do Revestimento", v.pagina);
  auto* gradeRev = new QGridLayout(revestimento);
  auto* largura = CriarCampo(Tentrada::enDistancia, "AlignEdit4");
  auto* espessura = CriarCampo(Tentrada::enDistancia, "AlignEdit1");
  auto* acabamento1 = CriarCampo(Tentrada::enString, "AlignEdit2");
  auto* acabamento2 = CriarCampo(Tentrada::enString, "AlignEdit3");
  largura->setText("0.000");
  espessura->setText("0.000");
  acabamento1->setText("1");
  acabamento2->setText("1");
  gradeRev->addWidget(Rotulo("Largura", revestimento), 0, 0);
  gradeRev->addWidget(largura, 0, 1, 1, 3);
  gradeRev->addWidget(Rotulo("Expessura", revestimento), 1, 0);
  gradeRev->addWidget(espessura, 1, 1, 1, 3);
  gradeRev->addWidget(Rotulo("Acabamento", revestimento), 2, 0);
  gradeRev->addWidget(acabamento1, 2, 1);
  gradeRev->addWidget(Rotulo("/", revestimento), 2, 2);
  gradeRev->addWidget(acabamento2, 2, 3);
  auto* inserir = new QPushButton("Inserir Camada", revestimento);
  inserir->setEnabled(false);
  gradeRev->addWidget(inserir, 3, 0, 1, 4);
  coluna->addWidget(revestimento);
  return v.pagina;
}

}  // namespace zidod
