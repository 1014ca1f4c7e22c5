// SPDX-License-Identifier: GPL-2.0-or-later
#include "sessao_librecad.hpp"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "cad/classes_cad.hpp"
#include "objetos_librecad.hpp"
#include "platform/servidor_local.hpp"

namespace zidod {

namespace {

// Set only while Executar's event loop runs; execComm uses it to show the running session instead
// of starting another.
TSessaoLibreCad* atual = nullptr;

constexpr const char* kTituloAviso = "Editor de Zidod Evuv";

}  // namespace

TSessaoLibreCad::TSessaoLibreCad(Document_Interface& doc, QWidget& principal) : doc_(doc), principal_(&principal) {}

TSessaoLibreCad* TSessaoLibreCad::Atual() { return atual; }

void TSessaoLibreCad::Mostrar() {
  if (!janela_) return;
  janela_->show();
  janela_->raise();
  janela_->activateWindow();
}

void TSessaoLibreCad::Executar() {
  // The drawing served is the MDI area's active subwindow at the time of the call.
  const auto* area = principal_->findChild<QMdiArea*>();
  desenho_ = area ? area->activeSubWindow() : nullptr;
  if (!desenho_) {
    QMessageBox::warning(principal_, kTituloAviso, "Abra um desenho antes de ligar ao Editor de Zidod Evuv.");
    return;
  }

  // Declared in this order so that the server, which holds the drawing's
  // objects, goes first.
  TDesenhoLibreCad desenho(doc_, *principal_, *desenho_);
  TServidorLocal servidor(desenho.Aplicacao(), [&desenho] { return desenho.Ocupado(); });
  QString classe;
  // Names are tried in ClassesCad's order. escutando ends the search and impossivel ends the
  // session. Any other outcome goes on to the next name.
  for (const std::string& nome : ClassesCad()) {
    const auto escuta = servidor.Escutar(QString::fromStdString(nome));
    if (escuta == TServidorLocal::tEscuta::escutando) {
      classe = QString::fromStdString(nome);
      break;
    }
    if (escuta == TServidorLocal::tEscuta::impossivel) {
      QMessageBox::critical(principal_, kTituloAviso,
                            "Não foi possível atender o Editor de Zidod Evuv: " + servidor.Motivo());
      return;
    }
  }
  if (classe.isEmpty()) {
    QMessageBox::critical(principal_, kTituloAviso,
                          "Outros programas já atendem por todos os nomes com que o Editor de "
                          "Zidod Evuv procura um CAD.");
    return;
  }

  QDialog janela(principal_);
  janela.setWindowTitle(kTituloSessao);
  auto* texto = new QLabel(
      "O Editor de Zidod Evuv alcança o desenho " + desenho_->windowTitle().remove("[*]") + " como " + classe + ".",
      &janela);
  texto->setWordWrap(true);
  auto* desligar = new QPushButton("Desligar", &janela);
  auto* layout = new QVBoxLayout(&janela);
  layout->addWidget(texto);
  layout->addWidget(desligar);
  connect(desligar, &QPushButton::clicked, &janela, &QDialog::reject);
  // Both Desligar, through reject, and closing the dialog end in finished, so both end the
  // session.
  connect(&janela, &QDialog::finished, this, [this] { Encerrar(); });
  janela_ = &janela;
  janela.show();
  // At the main window's top right, clear of the drawing.
  janela.move(principal_->geometry().topRight() - QPoint(janela.frameGeometry().width(), 0));

  // The filters catch a close of the drawing or of LibreCAD while the session runs.
  desenho_->installEventFilter(this);
  principal_->installEventFilter(this);
  servidor_ = &servidor;
  atual = this;
  // Ended by Encerrar; also when LibreCAD quits, which ends every event loop.
  laco_.exec();
  // Serving stops before Desligar, so that no new call can start once the drawing is cut off.
  atual = nullptr;
  servidor.Encerrar();
  servidor_ = nullptr;
  desenho.Desligar();
  if (desenho_) desenho_->removeEventFilter(this);
  if (principal_) principal_->removeEventFilter(this);
  janela_ = nullptr;

  // A zero-time timer runs the held-back close after Executar has returned and the session has let
  // go of the drawing.
  if (fecharDepois_) QTimer::singleShot(0, fecharDepois_.data(), &QWidget::close);
}

// The editor learns at once that the CAD is gone, also while a pick waits,
// which is then ended as the user's Escape ends it.
void TSessaoLibreCad::Encerrar() {
  // exec returns only once the handler now running has finished.
  laco_.quit();
  if (janela_) janela_->hide();
  if (!servidor_) return;
  // Read before the server's Encerrar, which ends the call that is running.
  const bool selecionando = servidor_->EmCurso();
  servidor_->Encerrar();
  if (selecionando) CancelarSelecao();
}

void TSessaoLibreCad::CancelarSelecao() {
  if (!principal_ || !desenho_) return;
  if (auto* area = principal_->findChild<QMdiArea*>())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(desenho_.data())) area->setActiveSubWindow(sub);
  // Invoked by name and queued, so it runs after the current event. If the main window has no such
  // slot, nothing happens.
  QMetaObject::invokeMethod(principal_.data(), "slotKillAllActions", Qt::QueuedConnection);
}

bool TSessaoLibreCad::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::Close && (objeto == desenho_ || objeto == principal_)) {
    // Closed once the session has let go of the drawing.
    fecharDepois_ = static_cast<QWidget*>(objeto);
    // The close is refused now; fecharDepois_ remembers the window so Executar can close it
    // afterwards.
    evento->ignore();
    Encerrar();
    return true;
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace zidod
