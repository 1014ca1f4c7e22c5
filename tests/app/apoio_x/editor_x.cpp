/*
 * Runs the editor under its own Xvfb display and openbox window manager, in a fresh temporary
 * folder, and drives it with xdotool commands run through the shell. The constructor makes the
 * folder, starts the display pair through IniciarTela (at most three tries), then the editor
 * through IniciarEditor. Every child is started by Iniciar, which wraps it in setpriv and appends
 * its output to a log in the folder. The pids in xvfb_, gerenciador_, editor_ and outros_ are the
 * shared state: Encerrar ends one and sets it to -1, Reiniciar needs editor_ at -1, and the
 * destructor ends every one before deleting the folder.
 */
#include "apoio_x/editor_x.hpp"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QRect>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace zidod {

namespace {

using namespace std::chrono_literals;

// Quotes a string for sh by wrapping it in single quotes, with each embedded quote written as '\''
// (close, escaped quote, reopen); e.g. it's becomes 'it'\''s'.
std::string Aspas(const std::string& s) {
  std::string r = "'";
  for (char c : s) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return r + "'";
}

// Empty lines are dropped, so a trailing newline in a command's output adds no empty entry, and
// empty output gives an empty vector.
std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) linhas.push_back(l);
  return linhas;
}

std::string Variavel(const char* nome) {
  const char* v = std::getenv(nome);
  // An unset variable gives an empty string, which Iniciar skips, so the child simply does not get
  // that variable.
  return v ? std::string(nome) + "=" + v : std::string();
}

// Reads the display number Xvfb writes once it accepts clients.
std::string LerDisplay(int fd) {
  std::string numero;
  // Each round either reads one byte or spends a poll timeout of 100 ms, so with no output at all
  // the wait ends after about 10 s.
  for (int espera = 0; espera < 100; ++espera) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c;
    const ssize_t n = read(fd, &c, 1);
    // End of file (Xvfb exited and the write end is closed) or a read error stops at once with an
    // empty result.
    if (n <= 0) break;
    // For example, the bytes "5" then a newline give ":5".
    if (c == '\n') return ":" + numero;
    numero += c;
  }
  return {};
}

}  // namespace

TEditorX::TEditorX(std::vector<std::string> argumentos, const std::vector<std::filesystem::path>& arquivos) {
  char modelo[] = "/tmp/zidod-x-XXXXXX";
  // mkdtemp replaces the XXXXXX in place and creates a directory only the owner can use.
  if (!mkdtemp(modelo)) throw std::runtime_error("no test folder");
  pasta_ = modelo;
  std::filesystem::create_directories(pasta_ / "tmp");
  std::filesystem::create_directories(pasta_ / "run");
  // run becomes XDG_RUNTIME_DIR below, and is limited to owner permissions.
  std::filesystem::permissions(pasta_ / "run", std::filesystem::perms::owner_all);
  // copy_file with default options fails when the target exists, so two inputs with the same file
  // name throw.
  for (const std::filesystem::path& a : arquivos) std::filesystem::copy_file(a, pasta_ / a.filename());

  // Now and then, on a loaded machine, the window manager cannot reach the
  // display Xvfb has just announced: the pair starts again, at most thrice.
  for (int tentativa = 1; !IniciarTela(); ++tentativa) {
    // Both are ended before the next try so IniciarTela starts from nothing; Encerrar ignores a
    // pid already at -1, as gerenciador_ is when openbox gave up.
    Encerrar(gerenciador_);
    Encerrar(xvfb_);
    if (tentativa == 3) {
      std::stringstream registros;
      // Iniciar opens these logs for appending, so they hold the output of every try.
      registros << std::ifstream(pasta_ / "Xvfb.log").rdbuf() << std::ifstream(pasta_ / "openbox.log").rdbuf();
      throw std::runtime_error("no display with a window manager: " + registros.str());
    }
  }

  IniciarEditor(argumentos);
}

void TEditorX::IniciarEditor(const std::vector<std::string>& argumentos) {
  // ZIDOD_EDITOR is the program path; the caller's arguments follow it.
  std::vector<std::string> argv = {ZIDOD_EDITOR};
  argv.insert(argv.end(), argumentos.begin(), argumentos.end());
  editor_ = Iniciar(argv, ambiente_);
  // Twenty seconds, since a loaded machine may start the editor slowly; the title is matched as an
  // extended regular expression.
  if (!EsperarAtiva("^Editor de Zidod Evuv", 20000)) throw std::runtime_error("the editor's window did not appear");
  Assentar();
}

void TEditorX::Reiniciar(const std::vector<std::string>& argumentos) {
  // Only Terminou (through Fechar) or Encerrar resets editor_ to -1; an editor that Vivo found
  // dead still blocks this.
  if (editor_ != -1) throw std::runtime_error("the editor is still running");
  IniciarEditor(argumentos);
}

bool TEditorX::IniciarTela() {
  int tubo[2];
  // O_CLOEXEC keeps the pipe out of children, except as Iniciar passes the write end on.
  if (pipe2(tubo, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  // Iniciar duplicates tubo[1] to descriptor 3 in the child, and the duplicate has no
  // close-on-exec flag, so Xvfb writes its display number there, as -displayfd 3 asks.
  xvfb_ = Iniciar({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-dpi", "96", "-nolisten", "tcp"},
                  {Variavel("PATH")}, tubo[1]);
  // The parent closes its write end so that LerDisplay sees end of file if Xvfb dies, instead of
  // waiting out its full timeout.
  close(tubo[1]);
  display_ = LerDisplay(tubo[0]);
  close(tubo[0]);
  // No display number: the caller ends the pair and tries again.
  if (display_.empty()) return false;
  // The environment for openbox, the editor and IniciarAoLado programs. Variables unset in the
  // test leave empty entries that Iniciar drops.
  ambiente_ = {Variavel("PATH"),
               "DISPLAY=" + display_,
               "HOME=" + pasta_.string(),
               "TMPDIR=" + (pasta_ / "tmp").string(),
               "XDG_RUNTIME_DIR=" + (pasta_ / "run").string(),
               "LANG=C.UTF-8",
               "QT_QPA_PLATFORM=xcb",
               Variavel("ASAN_OPTIONS"),
               "LSAN_OPTIONS=suppressions=" ZIDOD_SUPRESSOES_LSAN,
               Variavel("UBSAN_OPTIONS")};
  gerenciador_ = Iniciar({"openbox"}, ambiente_);
  // A loaded machine (the sanitizer run) can take seconds here.
  bool pronto = false;
  // Polled every 50 ms for up to 20 s. The check ends early either when openbox has exited (reaped
  // here, so pronto stays false) or when the root window has _NET_SUPPORTING_WM_CHECK, which xprop
  // reports with "window id".
  Esperar(
      [&] {
        if (waitpid(gerenciador_, nullptr, WNOHANG) == gerenciador_) {
          gerenciador_ = -1;  // it gave up
          return true;
        }
        pronto = X("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
        return pronto;
      },
      20000);
  // False both on timeout and when openbox exited.
  return pronto;
}

TEditorX::~TEditorX() {
  // Clients go first and Xvfb last, so nothing is left connected to a display that is already
  // gone.
  for (pid_t& outro : outros_) Encerrar(outro);
  Encerrar(editor_);
  Encerrar(gerenciador_);
  Encerrar(xvfb_);
  std::error_code ignorado;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(pasta_, ignorado);
}

pid_t TEditorX::Iniciar(const std::vector<std::string>& argv, const std::vector<std::string>& ambiente, int fdMantido) {
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  // The log is named after the program's file name: "Xvfb" gives Xvfb.log, which the constructor
  // reads back on failure.
  const std::string registro = (pasta_ / (std::filesystem::path(argv[0]).filename().string() + ".log")).string();
  posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 1, registro.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  // Standard error shares the log with standard output.
  posix_spawn_file_actions_adddup2(&acoes, 1, 2);
  // Descriptor 3 only when a descriptor to keep is given; IniciarTela uses this for Xvfb's
  // -displayfd.
  if (fdMantido >= 0) posix_spawn_file_actions_adddup2(&acoes, fdMantido, 3);
  // Children run with the test folder as working directory, so copied files can be named relative
  // to it.
  posix_spawn_file_actions_addchdir_np(&acoes, pasta_.c_str());
  // setpriv makes each program die with the test, should the test itself
  // die before it could kill them.
  std::vector<std::string> comando = {"setpriv", "--pdeathsig", "KILL", "--"};
  comando.insert(comando.end(), argv.begin(), argv.end());
  std::vector<char*> args, env;
  // The pointers refer to strings in comando and ambiente, which live until posix_spawnp returns.
  for (const std::string& a : comando) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const std::string& e : ambiente)
    if (!e.empty()) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp looks up setpriv on this process's PATH; setpriv then runs argv with the child's
  // environment.
  const int erro = posix_spawnp(&pid, args[0], &acoes, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&acoes);
  // posix_spawnp returns an error number and does not set errno. A program that setpriv cannot
  // find fails in the child, not here.
  if (erro != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

void TEditorX::Encerrar(pid_t& pid) {
  // Non-positive pids are ignored, because kill with 0 or -1 would signal a whole process group or
  // every process.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // SIGTERM first, then 40 checks 50 ms apart, about 2 s, before SIGKILL and a blocking wait.
  for (int i = 0; i < 40; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      // Setting -1 through the reference makes a second call a no-op and lets Processos leave it
      // out.
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(50ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// The pid joins outros_, which the destructor ends first.
void TEditorX::IniciarAoLado(const std::vector<std::string>& argv) { outros_.push_back(Iniciar(argv, ambiente_)); }

double TEditorX::ParteClara(const std::string& titulo) const {
  const QImage imagem = Imagem(titulo);
  // A failed capture counts as 0.
  if (imagem.isNull()) return 0;
  long claros = 0;
  for (int y = 0; y < imagem.height(); ++y)
    for (int x = 0; x < imagem.width(); ++x) {
      const QRgb p = imagem.pixel(x, y);
      // A pixel counts when all three channels exceed 160. Parts of the window off the screen are
      // black in Imagem and count as dark; e.g. 7500 light pixels in a 100x100 window give 0.75.
      claros += qRed(p) > 160 && qGreen(p) > 160 && qBlue(p) > 160;
    }
  return static_cast<double>(claros) / (static_cast<double>(imagem.width()) * imagem.height());
}

QImage TEditorX::Imagem(const std::string& titulo) const {
  // JanelaDe throws when no visible window matches; xdotool prints the id as a decimal number.
  const auto janela = static_cast<xcb_window_t>(std::stoul(JanelaDe(titulo)));
  // A fresh connection per call, closed at the end.
  xcb_connection_t* conexao = xcb_connect(display_.c_str(), nullptr);
  QImage copia;
  if (!xcb_connection_has_error(conexao)) {
    // The first screen of the display.
    const xcb_screen_t* tela = xcb_setup_roots_iterator(xcb_get_setup(conexao)).data;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(conexao, xcb_get_geometry(conexao, janela), nullptr);
    // The window's origin, taken relative to the root window, places it on the screen.
    xcb_translate_coordinates_reply_t* posicao =
        g ? xcb_translate_coordinates_reply(conexao, xcb_translate_coordinates(conexao, janela, tela->root, 0, 0),
                                            nullptr)
          : nullptr;
    if (posicao) {
      // Read from the screen, where the window lies on it: a window that
      // reaches past the screen's edge cannot be read by itself.
      const QRect naTela = QRect(posicao->dst_x, posicao->dst_y, g->width, g->height)
                               .intersected(QRect(0, 0, tela->width_in_pixels, tela->height_in_pixels));
      // The visible part is clipped to the screen: a 200-pixel-wide window at x = -50 is read from
      // x 0 with width 150.
      xcb_get_image_reply_t* imagem =
          naTela.isEmpty()
              ? nullptr
              : xcb_get_image_reply(conexao,
                                    xcb_get_image(conexao, XCB_IMAGE_FORMAT_Z_PIXMAP, tela->root, naTela.x(),
                                                  naTela.y(), naTela.width(), naTela.height(), ~0u),
                                    nullptr);
      // Four bytes a pixel: blue, green, red, unused.
      if (imagem && imagem->depth == 24 && xcb_get_image_data_length(imagem) >= 4 * naTela.width() * naTela.height()) {
        // The copy has the window's full size, in black, so parts off the screen stay black; in
        // the example, columns 0 to 49.
        copia = QImage(g->width, g->height, QImage::Format_RGB32);
        copia.fill(Qt::black);
        // This QImage wraps the reply's bytes without copying them, so it must be used before
        // free(imagem).
        const QImage parte(xcb_get_image_data(imagem), naTela.width(), naTela.height(), 4 * naTela.width(),
                           QImage::Format_RGB32);
        // Each pixel shifts by the clipped offset; in the example, naTela.x() - dst_x = 50.
        for (int y = 0; y < parte.height(); ++y)
          for (int x = 0; x < parte.width(); ++x)
            copia.setPixel(x + naTela.x() - posicao->dst_x, y + naTela.y() - posicao->dst_y, parte.pixel(x, y));
      }
      // xcb replies are malloc'd and freed with free; a null pointer is fine there.
      std::free(imagem);
    }
    std::free(posicao);
    std::free(g);
  }
  // A connection must be closed even when it failed; any failure leaves copia as a null image.
  xcb_disconnect(conexao);
  return copia;
}

std::string TEditorX::X(const std::string& comando) const {
  // The braces group the command so that one redirect discards the error output of the whole
  // pipeline; every call sets DISPLAY, since the test's own environment may not.
  const std::string linha = "export DISPLAY=" + display_ + "; { " + comando + "; } 2>/dev/null";
  std::string saida;
  // A failed popen gives empty output; the exit status is never looked at.
  if (FILE* f = popen(linha.c_str(), "r")) {
    char bloco[4096];
    for (size_t n; (n = fread(bloco, 1, sizeof bloco, f)) > 0;) saida.append(bloco, n);
    pclose(f);
  }
  return saida;
}

std::string TEditorX::JanelaDe(const std::string& titulo) const {
  // The title is an extended regular expression, quoted for the shell.
  const std::vector<std::string> ids = Linhas(X("xdotool search --onlyvisible --name " + Aspas(titulo)));
  if (ids.empty()) throw std::runtime_error("no window \"" + titulo + "\"");
  // With several matches, the last id printed is taken.
  return ids.back();
}

QPoint TEditorX::Tamanho() const {
  // The main window's geometry in xdotool's --shell form, one NAME=value per line.
  std::istringstream geometria(X("xdotool getwindowgeometry --shell " + JanelaDe("^Editor de Zidod Evuv")));
  int largura = 0, altura = 0;
  for (std::string l; std::getline(geometria, l);) {
    // rfind(prefix, 0) == 0 tests whether the line starts with the prefix; a missing line leaves
    // 0.
    if (l.rfind("WIDTH=", 0) == 0) largura = std::stoi(l.substr(6));
    if (l.rfind("HEIGHT=", 0) == 0) altura = std::stoi(l.substr(7));
  }
  return {largura, altura};
}

void TEditorX::Teclas(const std::string& teclas) {
  // teclas goes unquoted, so several keys separated by spaces are sent in one call.
  X("xdotool key --delay 30 " + teclas);
  Assentar();
}

void TEditorX::Digitar(const std::string& texto) {
  // The "--" keeps text that starts with '-' from being read as an option.
  X("xdotool type --delay 20 -- " + Aspas(texto));
  Assentar();
}

void TEditorX::Clicar(const std::string& titulo, QPoint ponto, int botao) {
  // Coordinates are relative to the window; the 0.1 s pause lets the pointer arrive before the
  // click.
  X("xdotool mousemove --window " + JanelaDe(titulo) + " " + std::to_string(ponto.x()) + " " +
    std::to_string(ponto.y()) + " sleep 0.1 click " + std::to_string(botao));
  Assentar();
}

void TEditorX::Arrastar(const std::string& titulo, QPoint de, QPoint para, int botao) {
  const std::string janela = JanelaDe(titulo);
  // Builds one xdotool step that moves to a point in the window and pauses briefly.
  const auto ate = [&](QPoint p) {
    return "mousemove --window " + janela + " " + std::to_string(p.x()) + " " + std::to_string(p.y()) + " sleep 0.05 ";
  };
  // The press comes before any motion, with a pause, so the press lands at de.
  std::string comando = "xdotool " + ate(de) + "mousedown " + std::to_string(botao) + " sleep 0.1 ";
  constexpr int kPassos = 4;
  // Four evenly spaced moves, the last exactly at para; from (0,0) to (100,40) they go to (25,10),
  // (50,20), (75,30), (100,40).
  for (int i = 1; i <= kPassos; ++i) comando += ate(de + (para - de) * i / kPassos);
  X(comando + "mouseup " + std::to_string(botao));
  Assentar();
}

std::vector<std::string> TEditorX::Janelas() const {
  std::vector<std::string> titulos;
  // The pattern "." matches every window whose name is not empty; each id costs one more xdotool
  // call.
  for (const std::string& id : Linhas(X("xdotool search --onlyvisible --name .")))
    for (const std::string& t : Linhas(X("xdotool getwindowname " + id))) titulos.push_back(t);
  return titulos;
}

std::string TEditorX::JanelaAtiva() const {
  // No active window gives an empty title.
  const std::vector<std::string> l = Linhas(X("xdotool getactivewindow getwindowname"));
  return l.empty() ? std::string() : l.front();
}

bool TEditorX::Esperar(const std::function<bool()>& condicao, int ms) const {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // The condition is tested before any wait, so even ms = 0 tests it once, and a condition that
  // already holds returns at once.
  while (!condicao()) {
    // The deadline is checked only after a failed test, and 50 ms pass between tests.
    if (std::chrono::steady_clock::now() > limite) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

bool TEditorX::EsperarJanela(const std::string& titulo, int ms) const {
  return Esperar([&] { return !X("xdotool search --onlyvisible --name " + Aspas(titulo)).empty(); }, ms);
}

bool TEditorX::EsperarSemJanela(const std::string& titulo, int ms) const {
  // Holds once xdotool finds no visible window with that title.
  return Esperar([&] { return X("xdotool search --onlyvisible --name " + Aspas(titulo)).empty(); }, ms);
}

bool TEditorX::EsperarAtiva(const std::string& titulo, int ms) const {
  // grep -E prints the title only when it matches, so any output means the active window matches.
  return Esperar([&] { return !X("xdotool getactivewindow getwindowname | grep -E " + Aspas(titulo)).empty(); }, ms);
}

// X input is queued in order, so only what a handler opens (a dialog, a
// pop-up) needs a wait of its own; this leaves time for the repaints.
void TEditorX::Assentar() const { std::this_thread::sleep_for(150ms); }

std::vector<pid_t> TEditorX::Processos() const {
  // outros_ is copied as it stands; of the other three, only running pids (positive) are added.
  std::vector<pid_t> pids = outros_;
  for (pid_t p : {editor_, gerenciador_, xvfb_})
    if (p > 0) pids.push_back(p);
  return pids;
}

// WNOHANG gives 0 while the editor runs; this check leaves editor_ unchanged.
bool TEditorX::Vivo() { return editor_ > 0 && waitpid(editor_, nullptr, WNOHANG) == 0; }

bool TEditorX::Fechar(int ms) {
  // windowactivate --sync waits until the window is active, so Alt+F4 goes to it and not to
  // whatever had focus.
  X("xdotool search --onlyvisible --name '^Editor de Zidod Evuv' "
    "windowactivate --sync key alt+F4");
  return Terminou(ms);
}

bool TEditorX::Terminou(int ms) {
  int estado = 0;
  // The status is read when the editor is reaped.
  const bool terminou = Esperar([&] { return waitpid(editor_, &estado, WNOHANG) == editor_; }, ms);
  if (!terminou) return false;
  // On timeout editor_ is kept, so the destructor still ends the editor.
  editor_ = -1;
  // Clean means a normal exit with status 0; a signal or a nonzero code is not clean.
  const bool limpo = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
  if (!limpo) {
    // The editor's log goes to the test's error output, to explain the failure.
    std::ifstream registro(pasta_ / "zidod-evuv.log");
    std::cerr << registro.rdbuf();
  }
  return limpo;
}

}  // namespace zidod
