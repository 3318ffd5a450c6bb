// The play of the built-in board: set-up, the head of every pass with its keys, the play
// screen, the order of the pass and its exits.
#include "bruvio35/gioco.h"

#include <algorithm>
#include <cmath>

#include "bruvio35/procedures.h"
#include "platform/pc.h"
#include "shared/farewell.h"
#include "shared/small_files.h"

namespace bruvio35 {

namespace {

[[noreturn]] void farewell(Gioco& g) {
  FILEZERO();
  // With a sound card chosen, the closing picture and tune, then the players and sounds get
  // their resting names back.
  if (g.SBL_i > 0) {
    FINALE_i();
    run_outside_player(" /q final");
    rename_back_after_game();
  }
  vpc::screen(vpc::Mode::Text);
  vpc::screen(vpc::Mode::Mono640);
  vpc::screen(vpc::Mode::Text);
  shared::quit_farewell(g.SOU_i);
}

void sound_message(Gioco& g, std::string_view text) {
  vpc::color(15);
  print_at(24, 12, text);
  vpc::sound(3000, 0.6);
  g.SUOCO_i = 1;
  g.X_s.clear();
}

}  // namespace

void GIOCO(Board& VAR_s, DirectionSteps& XX_f, DirectionSteps& YY_f, int16_t& SCORE_i,
           int16_t& PUNTI_i, int16_t& UU_i, int16_t& GE_i, int16_t& EXTR_i, int16_t& SOU_i,
           int16_t& SBL_i) {
  Gioco g(VAR_s, XX_f, YY_f, SCORE_i, PUNTI_i, UU_i, GE_i, EXTR_i, SOU_i, SBL_i);
  set_up(g);
  while (pass(g) != Flow::Leave) {
  }
  // Leaving the game frees the buffers with the locals.
}

void set_up(Gioco& g) {
  g.PUNTI_i = 0;
  g.SOUN_s = "O4L50aeP50aeP50aeP50aeP50gdP10gd";
  g.SOB_s = "O0L50gfedcba";
  {
    vpc::TextInput scores(shared::kScoreFile);
    for (int n = 1; n <= 8; ++n) {
      g.NOME_s = scores.read_string();
      g.SCORE_s = scores.read_string();
    }
  }
  g.SCORE_i = shared::score_value(g.SCORE_s);
  vpc::randomize(vpc::timer());
  vpc::screen(vpc::Mode::Ega320);
  vpc::cls();
  load_pictures(g);
  g.ZPOSI_f = 0.1075f;
  g.ZPOSI2_f = 0.1095f;
  if (M.BEP_i == 180) g.AUM486_i = 4;
  if (g.SBL_i == 0 && M.BEP_i == 180) g.ALM486_i = 34;
  g.PARO_s = "Stitico !! Mangia frutta o verdura!!!                 ";
  g.J_i = 96;
  g.K_i = 16;
  g.KK_i = 3;
  g.MAM_i = static_cast<int16_t>(3000 - 3 * g.UU_i);
  g.FH_i = 40;
  place_creature(g);
  g.CORPO_s = g.VC_i == 1 ? "Mostro:" : "Vecchio:";
}

Flow head_of_pass(Gioco& g) {
  g.MAX_i = static_cast<int16_t>(std::min(g.MAX_i + 1, 19400));
  g.X_s = vpc::inkey();
  if (g.X_s == "r" || g.X_s == "R") {
    M.RESE_i = 1;
    write_replay_record();
    return Flow::Leave;
  }
  if (g.X_s == "\x1b") farewell(g);
  if ((g.X_s == "e" || g.X_s == "E") && g.SOU_i == 0) {
    g.SOU_i = 1;
    sound_message(g, "Suono disattivato!!");
  }
  if ((g.X_s == "a" || g.X_s == "A") && g.SOU_i == 1) {
    g.SOU_i = 0;
    sound_message(g, " Suono attivato!!  ");
  }
  if (g.SUOCO_i == 1 && !g.X_s.empty()) {
    g.COUNTE_i = static_cast<int16_t>(g.COUNTE_i + 1);
    if (g.COUNTE_i == 20) {
      print_at(24, 12, std::string(36, ' '));
      g.COUNTE_i = 0;
      g.SUOCO_i = 0;
    }
  }
  return Flow::Go;
}

void build_play_screen(Gioco& g) {
  vpc::cls();
  vpc::screen(vpc::Mode::Ega640);
  print_at(2, 53, "Schema globale");
  paste(g.pic.SCHEM, 302, 21);
  g.pic.SCHEM = PictureBuffer{};

  vpc::color(15);
  const auto box = [](int top, int column, int inner) {
    print_at(top, column, std::string(inner + 2, '\xDC'));
    print_at(top + 1, column, "\xDB" + std::string(inner, ' ') + "\xDB");
    print_at(top + 2, column, std::string(inner + 2, '\xDF'));
  };
  box(8, 42, 16);
  box(8, 62, 16);
  box(12, 42, 16);
  box(12, 62, 16);
  box(16, 48, 24);
  box(20, 42, 36);

  vpc::color(7);
  print_at(9, 64, "--------------");
  vpc::color(14);
  print_at(11, 47, "Energia:");
  print_at(11, 68, "Punti:");
  print_at(15, 45, "Riempimento:");
  print_at(15, 68, "Alcool:");
  print_at(19, 52, "Distanza " + g.CORPO_s);
  print_at(23, 53, "Immunizzazione:");
  g.GE_i = 0;
  g.CONTR_i = 0;
}

Flow pass(Gioco& g) {
  if (head_of_pass(g) == Flow::Leave) return Flow::Leave;
  step_play_screen(g);
  step_generator(g);
  step_idle_and_sleep(g);
  step_creature(g);
  if (step_contact(g) == Flow::Leave) return Flow::Leave;
  step_toilet_wait(g);
  if (step_without_key(g) == Flow::EndPass) return Flow::EndPass;
  const Flow moved = step_hero(g);
  if (moved != Flow::PageChange) {
    step_toilet_message(g);
    step_effects(g);
    if (step_needs(g) == Flow::Leave) return Flow::Leave;
    step_points_display(g);
    step_probes_and_cell(g);
    step_end_of_hero(g);
  }
  step_window(g, moved);
  return Flow::Go;
}

void step_play_screen(Gioco& g) {
  if (g.GE_i == 2) build_play_screen(g);
}

Flow step_without_key(Gioco& g) {
  return g.R_s.empty() && g.CONTR_i == 1 ? Flow::EndPass : Flow::Go;
}

void step_window(Gioco& g, Flow flow) {
  if (flow == Flow::PageChange || g.CONTR_i == 0) redraw_play_window(g);
}

void redraw_play_window(Gioco& g) {
  vpc::color(0);
  for (int row = 1; row <= 22; ++row) print_at(row, 1, std::string(38, '\xDB'));
  g.G_i = 0;
  g.TARAT_i = 15;
  g.M_i = g.TARAT_i;
  PlayPictures& p = g.pic;
  for (int y = g.HH_i + 1; y <= g.HH_i + 11; ++y) {
    for (int x = g.IN_i + 1; x <= g.IN_i + 7; ++x) {
      const std::string& code = shared::cell(g.VAR_s, x, y);
      const PictureBuffer* item = nullptr;
      const PictureBuffer* fixed = nullptr;
      if (code == "1") fixed = &p.ANG;
      else if (code == "A") fixed = &p.ANG2;
      else if (code == "B") fixed = &p.ANG3;
      else if (code == "8") fixed = &p.MOMO2;
      else if (code == "9") fixed = &p.VMOR2;
      else if (code == " ") paste_xor(p.SPAZ, g.M_i, g.G_i);
      else if (code == "0") item = &p.TORTA;
      else if (code == "2") item = &p.RISO;
      else if (code == "3" || code == ")") item = &p.PESCE;
      else if (code == "4") item = &p.BOTTI;
      else if (code == "(") item = &p.MEDICI;
      else if (code == "/") item = &p.ESCR;
      else if (code == ".") item = &p.FUNGO;
      else if (code == "5") item = &p.FRUTTA;
      else if (code == "-") item = &p.VERDURA;
      else if (code == ",") item = &p.PASTA;
      else if (code == "+") item = &p.FUNGOBUO;
      else if (code == "*") item = &p.MOUTAI;
      else if (code == "'") item = &p.PACCO;
      else if (code == "6") item = &p.WATER;
      if (fixed != nullptr) paste(*fixed, g.M_i, g.G_i);
      // Items, toilets and excrement of the window's first column leave the board.
      if (item != nullptr) {
        if (g.M_i > g.TARAT_i) paste(*item, g.M_i, g.G_i);
        else shared::set_cell(g.VAR_s, x, y, " ");
      }
      g.M_i = static_cast<int16_t>(g.M_i + 40);
    }
    g.M_i = g.TARAT_i;
    g.G_i = static_cast<int16_t>(g.G_i + 16);
  }
  if (g.CONTR_i == 0) paste(p.DTO2, g.J_i, g.K_i);
  g.CONTR_i = 1;
  if (g.SOU_i == 0) card_plays(g.SBL_i, "/q cupo");  // written without a blank before the switch
}


std::string padded(std::string_view text, std::size_t width) {
  std::string s(text);
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

}  // namespace bruvio35
