// SPDX-License-Identifier: GPL-2.0-or-later
#include "objetos_librecad.hpp"

#include <QApplication>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <functional>
#include <vector>

#include "cad/objeto_membros.hpp"
#include "document_interface.h"

namespace zidod {

namespace {

using tArgs = std::vector<tValor>;
using tObjeto = std::shared_ptr<TObjetoAutomacao>;

// Every failure here is reported as an ErroAutomacao of kind falhou, with a message for the user.
[[noreturn]] void Falhar(const std::string& motivo) { throw ErroAutomacao(tFalhaAutomacao::falhou, motivo); }

// Accepts only whole numbers from 0 to quantos−1. With quantos 3, 2.0 gives 2, while 3, 1.5, −1
// and NaN all fail; NaN fails because !(d >= 0) is true for it. On an empty collection every index
// fails.
std::size_t Indice(const tValor& v, std::size_t quantos) {
  const double d = ComoReal(v);
  if (!(d >= 0) || d != std::floor(d) || d >= static_cast<double>(quantos)) Falhar("Índice fora da coleção.");
  return static_cast<std::size_t>(d);
}

std::string Utf8(const QString& texto) { return texto.toUtf8().toStdString(); }

// The title as the window shows it: Qt's placeholder "[*]" is "*" while the
// window is modified, nothing otherwise.
std::string TituloExibido(const QWidget& janela) {
  QString titulo = janela.windowTitle();
  // For example "plano[*]" shows as "plano*" while modified and as "plano" otherwise.
  titulo.replace("[*]", janela.isWindowModified() ? "*" : "");
  return Utf8(titulo);
}

// The name a CAD's automation gives each kind of entity.
std::string NomeDoTipo(int tipo) {
  switch (tipo) {
    case DPI::POINT: return "AcDbPoint";
    case DPI::LINE: return "AcDbLine";
    case DPI::CONSTRUCTIONLINE: return "AcDbXline";
    case DPI::CIRCLE: return "AcDbCircle";
    case DPI::ARC: return "AcDbArc";
    case DPI::ELLIPSE: return "AcDbEllipse";
    case DPI::IMAGE: return "AcDbRasterImage";
    case DPI::SOLID: return "AcDbSolid";
    case DPI::MTEXT: return "AcDbMText";
    case DPI::TEXT: return "AcDbText";
    case DPI::INSERT: return "AcDbBlockReference";
    case DPI::POLYLINE: return "AcDbPolyline";
    // Both spline kinds share one name. Any kind not listed, DPI::UNKNOWN included, becomes
    // "AcDbEntity".
    case DPI::SPLINE:
    case DPI::SPLINEPOINTS: return "AcDbSpline";
    case DPI::HATCH: return "AcDbHatch";
    case DPI::DIMLEADER: return "AcDbLeader";
    case DPI::DIMALIGNED: return "AcDbAlignedDimension";
    case DPI::DIMLINEAR: return "AcDbRotatedDimension";
    case DPI::DIMRADIAL: return "AcDbRadialDimension";
    case DPI::DIMDIAMETRIC: return "AcDbDiametricDimension";
    case DPI::DIMANGULAR: return "AcDb2LineAngularDimension";
    default: return "AcDbEntity";
  }
}

// The area enclosed by the vertices, the outline taken as closed.
double AreaDosVertices(const std::vector<double>& c) {
  // Shoelace formula over flat x,y pairs, with the last vertex joined to the first. For
  // (0,0),(2,0),(2,2),(0,2) the terms are 0, 4, 4 and 0, so dobro is 8 and the area is 4. fabs
  // makes the winding direction irrelevant. An empty list gives 0 and never reaches the % n.
  double dobro = 0;
  const std::size_t n = c.size() / 2;
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t j = (k + 1) % n;
    dobro += c[2 * k] * c[2 * j + 1] - c[2 * j] * c[2 * k + 1];
  }
  return std::fabs(dobro) / 2;
}

// An entity as it was when read: its type name and layer are copies. update only redraws the view.
class TEntidade : public TObjetoComMembros {
 public:
  TEntidade(const TDesenhoLibreCad& desenho, std::string tipo, std::string camada)
      : desenho_(desenho), tipo_(std::move(tipo)), camada_(std::move(camada)) {
    Membro("ObjectName", [this](const tArgs&) { return tValor(tipo_); });
    Membro("layer", [this](const tArgs&) { return tValor(camada_); });
    Membro("update", [this](const tArgs&) {
      desenho_.Doc().updateView();
      return tValor{};
    });
  }

 protected:
  // Every call through it goes through Doc(), so it fails once the session has called Desligar.
  const TDesenhoLibreCad& desenho_;

 private:
  std::string tipo_;
  std::string camada_;
};

// A polyline holding its vertices as flat x,y pairs copied at read time.
class TPoligonal : public TEntidade {
 public:
  TPoligonal(const TDesenhoLibreCad& desenho, std::string camada, std::vector<double> coordenadas, bool fechada)
      : TEntidade(desenho, "AcDbPolyline", std::move(camada)), coordenadas_(std::move(coordenadas)), fechada_(fechada) {
    Membro("Coordinates", [this](const tArgs&) { return tValor(coordenadas_); });
    Membro("closed", [this](const tArgs&) { return tValor(fechada_); });
    // Computed on each call from the stored copy, and computed the same way whether or not the
    // polyline is closed.
    Membro("area", [this](const tArgs&) { return tValor(AreaDosVertices(coordenadas_)); });
  }

 private:
  std::vector<double> coordenadas_;
  bool fechada_;
};

// Reads what the entity is now; the entity handed over is deleted.
tObjeto Ler(const TDesenhoLibreCad& desenho, Plug_Entity* lida) {
  // Takes ownership of the plugin's object, so it is deleted on return and also when an exception
  // leaves.
  const std::unique_ptr<Plug_Entity> entidade(lida);
  QHash<int, QVariant> dados;
  entidade->getData(&dados);
  const int tipo = dados.value(DPI::ETYPE, DPI::UNKNOWN).toInt();
  const std::string camada = Utf8(dados.value(DPI::LAYER).toString());
  // Only polylines have their vertices read; every other kind keeps just its type name and layer.
  if (tipo != DPI::POLYLINE) return std::make_shared<TEntidade>(desenho, NomeDoTipo(tipo), camada);
  QList<Plug_VertexData> vertices;
  entidade->getPolylineData(&vertices);
  std::vector<double> coordenadas;
  for (const Plug_VertexData& v : vertices) coordenadas.insert(coordenadas.end(), {v.point.x(), v.point.y()});
  return std::make_shared<TPoligonal>(desenho, camada, std::move(coordenadas), dados.value(DPI::CLOSEPOLY).toBool());
}

std::vector<tObjeto> LerTodas(const TDesenhoLibreCad& desenho, QList<Plug_Entity*>& lidas) {
  std::vector<tObjeto> r;
  for (Plug_Entity* e : lidas) r.push_back(Ler(desenho, e));
  // The pointers now belong to the objects built from them, so the caller's list is emptied of
  // them.
  lidas.clear();
  return r;
}

// Holds only a name, so it stays valid after the layer list changes.
class TCamada : public TObjetoComMembros {
 public:
  explicit TCamada(std::string nome) : nome_(std::move(nome)) {
    Membro("name", [this](const tArgs&) { return tValor(nome_); });
  }
  const std::string& Nome() const { return nome_; }

 private:
  std::string nome_;
};

std::string NomeDeCamada(const tValor& v) {
  const std::string nome = ComoTexto(v);
  if (nome.empty()) Falhar("Uma camada precisa de um nome.");
  return nome;
}

// Makes the layer exist, leaving the current layer as it was.
void GarantirCamada(Document_Interface& doc, const std::string& nome) {
  // The current layer is saved first, because setLayer also makes the named layer current.
  const QString atual = doc.getCurrentLayer();
  doc.setLayer(QString::fromStdString(nome));
  doc.setLayer(atual);
}

class TCamadas : public TObjetoComMembros {
 public:
  explicit TCamadas(const TDesenhoLibreCad& desenho) {
    Membro("Count",
           [&desenho](const tArgs&) { return tValor(static_cast<std::int32_t>(desenho.Doc().getAllLayer().size())); });
    Membro("Item", [&desenho](const tArgs& a) {
      // Read afresh on every call, so Count and Item follow the drawing as it is now.
      const QStringList nomes = desenho.Doc().getAllLayer();
      const std::size_t i = Indice(Argumento(a, 0, "Item"), static_cast<std::size_t>(nomes.size()));
      return tValor(tObjeto(std::make_shared<TCamada>(Utf8(nomes.at(static_cast<int>(i))))));
    });
    Membro("add", [&desenho](const tArgs& a) {
      const std::string nome = NomeDeCamada(Argumento(a, 0, "add"));
      GarantirCamada(desenho.Doc(), nome);
      // Returns a new TCamada for the name, whether the layer was just made or already there.
      return tValor(tObjeto(std::make_shared<TCamada>(nome)));
    });
  }
};

// A named selection set: SelectOnScreen appends what the user picks, so picks add up until clear.
// Its items are snapshots read at pick time.
class TConjunto : public TObjetoComMembros {
 public:
  TConjunto(const TDesenhoLibreCad& desenho, std::string nome) : nome_(std::move(nome)) {
    Membro("name", [this](const tArgs&) { return tValor(nome_); });
    Membro("Count", [this](const tArgs&) { return tValor(static_cast<std::int32_t>(itens_.size())); });
    Membro("clear", [this](const tArgs&) {
      itens_.clear();
      return tValor{};
    });
    Membro("SelectOnScreen", [this, &desenho](const tArgs&) {
      Document_Interface& doc = desenho.Doc();
      desenho.TrazerParaFrente();
      // What was selected before is not part of this choice.
      doc.updateView();
      QList<Plug_Entity*> lidas;
      doc.getSelect(&lidas, QString::fromUtf8(kPromptSelecao));
      // The picked entities are read now and their plugin objects deleted.
      std::vector<tObjeto> escolhidas = LerTodas(desenho, lidas);
      itens_.insert(itens_.end(), escolhidas.begin(), escolhidas.end());
      return tValor{};
    });
    Membro("Item", [this](const tArgs& a) {
      // Checked before Indice so that an empty set gets its own message.
      if (itens_.empty()) Falhar("A seleção está vazia.");
      return tValor(itens_[Indice(Argumento(a, 0, "Item"), itens_.size())]);
    });
  }
  const std::string& Nome() const { return nome_; }

 private:
  std::string nome_;
  std::vector<tObjeto> itens_;
};

// Selection sets exist only in memory here, kept in the order they were added. A name that
// MesmoNome matches to an existing set is refused.
class TConjuntos : public TObjetoComMembros {
 public:
  explicit TConjuntos(const TDesenhoLibreCad& desenho) {
    Membro("Count", [this](const tArgs&) { return tValor(static_cast<std::int32_t>(conjuntos_.size())); });
    Membro("Add", [this, &desenho](const tArgs& a) {
      const std::string nome = ComoTexto(Argumento(a, 0, "Add"));
      if (Achar(nome)) Falhar("Já existe o conjunto de seleção " + nome + ".");
      conjuntos_.push_back(std::make_shared<TConjunto>(desenho, nome));
      return tValor(tObjeto(conjuntos_.back()));
    });
    Membro("Item", [this](const tArgs& a) {
      const tValor& chave = Argumento(a, 0, "Item");
      // A string key is looked up by name; any other value is taken as a position.
      if (const auto* nome = std::get_if<std::string>(&chave)) {
        if (const auto c = Achar(*nome)) return tValor(tObjeto(c));
        Falhar("Não existe o conjunto de seleção " + *nome + ".");
      }
      return tValor(tObjeto(conjuntos_[Indice(chave, conjuntos_.size())]));
    });
  }

 private:
  std::shared_ptr<TConjunto> Achar(const std::string& nome) const {
    for (const auto& c : conjuntos_)
      if (MesmoNome(c->Nome(), nome)) return c;
    return nullptr;
  }
  std::vector<std::shared_ptr<TConjunto>> conjuntos_;
};

std::vector<Plug_VertexData> Vertices(const std::vector<double>& c) {
  // Needs an even count of at least 4 numbers. For example 6 values give 3 vertices, while 5 or 2
  // values fail.
  if (c.size() < 4 || c.size() % 2 != 0) Falhar("Uma polilinha leva pares de coordenadas, ao menos dois vértices.");
  std::vector<Plug_VertexData> v;
  for (std::size_t k = 0; k < c.size(); k += 2) {
    // A non-finite value fails before anything is added to the drawing, since addPolyline runs
    // only after the whole list is checked.
    if (!std::isfinite(c[k]) || !std::isfinite(c[k + 1])) Falhar("Coordenada inválida.");
    v.emplace_back(QPointF(c[k], c[k + 1]), 0.0);
  }
  return v;
}

class TEspacoModelo : public TObjetoComMembros {
 public:
  explicit TEspacoModelo(const TDesenhoLibreCad& desenho) {
    Membro("Count", [&desenho](const tArgs&) {
      QList<Plug_Entity*> lidas;
      desenho.Doc().getAllEntities(&lidas);
      const auto n = static_cast<std::int32_t>(lidas.size());
      // getAllEntities hands over owned objects; they are needed only for the count, so they are
      // deleted here.
      qDeleteAll(lidas);
      return tValor(n);
    });
    Membro("Item", [&desenho](const tArgs& a) {
      QList<Plug_Entity*> lidas;
      desenho.Doc().getAllEntities(&lidas);
      // Every entity is read and converted on each call, then the index is checked. On an empty
      // drawing index 0 fails.
      const std::vector<tObjeto> todas = LerTodas(desenho, lidas);
      return tValor(todas[Indice(Argumento(a, 0, "Item"), todas.size())]);
    });
    Membro("AddLightWeightPolyline", [&desenho](const tArgs& a) {
      const std::vector<double> c = ComoReais(Argumento(a, 0, "AddLightWeightPolyline"));
      Document_Interface& doc = desenho.Doc();
      // Added as an open polyline. The returned object is built from the given coordinates and the
      // current layer; the drawing is not read back.
      doc.addPolyline(Vertices(c), false);
      return tValor(tObjeto(std::make_shared<TPoligonal>(desenho, Utf8(doc.getCurrentLayer()), c, false)));
    });
  }
};

class TDocumento : public TObjetoComMembros {
 public:
  // The sub-objects are made once, so every call to SelectionSets reaches the same sets.
  explicit TDocumento(const TDesenhoLibreCad& desenho)
      : conjuntos_(std::make_shared<TConjuntos>(desenho)),
        camadas_(std::make_shared<TCamadas>(desenho)),
        espaco_(std::make_shared<TEspacoModelo>(desenho)) {
    Membro("name", [&desenho](const tArgs&) { return tValor(desenho.NomeDesenho()); });
    Membro("SelectionSets", [this](const tArgs&) { return tValor(conjuntos_); });
    Membro("layers", [this](const tArgs&) { return tValor(camadas_); });
    Membro("ModelSpace", [this](const tArgs&) { return tValor(espaco_); });
    Membro(
        "activelayer",
        [&desenho](const tArgs&) {
          return tValor(tObjeto(std::make_shared<TCamada>(Utf8(desenho.Doc().getCurrentLayer()))));
        },
        [&desenho](const tValor& v) {
          std::string nome;
          if (std::holds_alternative<std::string>(v)) {
            nome = NomeDeCamada(v);
          } else {
            const auto* camada = dynamic_cast<const TCamada*>(ComoObjeto(v).get());
            if (!camada) Falhar("activelayer leva uma camada.");
            nome = camada->Nome();
          }
          desenho.Doc().setLayer(QString::fromStdString(nome));
        });
  }

 private:
  tObjeto conjuntos_, camadas_, espaco_;
};

class TDocumentos : public TObjetoComMembros {
 public:
  TDocumentos() {
    Membro("Count", [](const tArgs&) { return tValor(std::int32_t{1}); });
    // A session runs inside the drawing it was started in.
    Membro("add", [](const tArgs&) -> tValor {
      Falhar(
          "O LibreCAD atende o Editor de Zidod Evuv no desenho em que a sessão foi iniciada; "
          "ele não abre outro desenho.");
    });
  }
};

class TAplicacao : public TObjetoComMembros {
 public:
  // The root object; its members reach the drawing only through desenho.
  explicit TAplicacao(const TDesenhoLibreCad& desenho)
      : documento_(std::make_shared<TDocumento>(desenho)), documentos_(std::make_shared<TDocumentos>()) {
    Membro("caption", [&desenho](const tArgs&) { return tValor(desenho.Caption()); });
    Membro("ActiveDocument", [this, &desenho](const tArgs&) {
      // Called only so that ActiveDocument fails once the session has ended.
      desenho.Doc();
      return tValor(documento_);
    });
    Membro("documents", [this](const tArgs&) { return tValor(documentos_); });
  }

 private:
  tObjeto documento_, documentos_;
};

}  // namespace

TDesenhoLibreCad::TDesenhoLibreCad(Document_Interface& doc, QWidget& principal, QWidget& desenho)
    : doc_(&doc), principal_(&principal), desenho_(&desenho), aplicacao_(std::make_shared<TAplicacao>(*this)) {}

TDesenhoLibreCad::~TDesenhoLibreCad() = default;

// Any modal widget of the application counts, not only those of LibreCAD's commands.
bool TDesenhoLibreCad::Ocupado() const { return QApplication::activeModalWidget() != nullptr; }

Document_Interface& TDesenhoLibreCad::Doc() const {
  if (!doc_) Falhar("A sessão com o LibreCAD terminou.");
  return *doc_;
}

void TDesenhoLibreCad::TrazerParaFrente() const {
  // The QPointer is null once the window is destroyed, and then nothing is done.
  if (!principal_) return;
  if (principal_->isMinimized()) principal_->showNormal();
  principal_->raise();
  principal_->activateWindow();
  if (desenho_) desenho_->setFocus();
}

std::string TDesenhoLibreCad::Caption() const {
  // Fails once the session has ended, even while the window still exists.
  Doc();
  return principal_ ? TituloExibido(*principal_) : std::string();
}

std::string TDesenhoLibreCad::NomeDesenho() const {
  Doc();
  return desenho_ ? TituloExibido(*desenho_) : std::string();
}

}  // namespace zidod
