// The play's pictures: their loading, the paste of one, and the picture of an item's code.
#include "bruvio/gioco.h"
#include "platform/pc.h"
#include "shared/play_window.h"

namespace bruvio {

namespace {

// The span carries the buffer's length, so pictures of 280, 500 and 4000 words share this one
// helper.
void load(std::string_view file, std::span<uint16_t> buffer) { vpc::bload(file, buffer); }

}  // namespace

// Called by set_up for every game, because each game builds a new Gioco whose picture buffers
// start zeroed.
void load_pictures(Gioco& g) {
  load("angs.grh", g.ANG_i);
  load("topo.grh", g.TOP_i);
  load("dto2.grh", g.DTO2_i);
  load("toinv.grh", g.TOINV_i);
  load("dtinv.grh", g.DTINV_i);
  load("t2.grh", g.T2_i);
  load("t2inv.grh", g.T2INV_i);
  load("riso.grh", g.RISO_i);
  load("spaz.grh", g.SPAZ_i);
  load("cc.grh", g.CC_i);
  load("ccinv.grh", g.CCINV_i);
  // The file name differs from the field here: FRON_i is the picture pasted when an item is taken
  // upwards or downwards without immunity.
  load("mt.grh", g.FRON_i);
  load("pesce.grh", g.PESCE_i);
  load("most.grh", g.MOST_i);
  load("most2.grh", g.MOST2_i);
  load("mort.grh", g.MORT_i);
  load("botti.grh", g.BOTTI_i);
  load("bt.grh", g.BT_i);
  load("bb.grh", g.BB_i);
  load("bopo.grh", g.BOPO_i);
  load("boinv.grh", g.BOINV_i);
  load("b2inv.grh", g.B2INV_i);
  load("b2.grh", g.B2_i);
  load("bbo2.grh", g.BBO2_i);
  load("bbinv.grh", g.BBINV_i);
  load("bcinv.grh", g.BCINV_i);
  load("momor.grh", g.MOMOR_i);
  load("momo2.grh", g.MOMO2_i);
  load("indig.grh", g.INDIG_i);
  load("indi2.grh", g.INDI2_i);
  load("water.grh", g.WATER_i);
  load("mor2.grh", g.MOR2_i);
  load("cac1.grh", g.CAC1_i);
  load("cac2.grh", g.CAC2_i);
  load("vech.grh", g.VECH_i);
  load("vech2.grh", g.VECH2_i);
  load("vmor.grh", g.VMOR_i);
  load("vmor2.grh", g.VMOR2_i);
  load("torta.grh", g.TORTA_i);
  load("ang2.grh", g.ANG2_i);
  load("ang3.grh", g.ANG3_i);
  load("mof.grh", g.MOF_i);
  load("mof2.grh", g.MOF2_i);
  load("escr.grh", g.ESCR_i);
  load("schema2.grh", g.SCHEM_i);
  load("fungo.grh", g.FUNGO_i);
  load("avvel.grh", g.AVVEL_i);
  load("brdor.grh", g.BRDOR_i);
  load("brdor2.grh", g.BRDOR2_i);
  load("frutta.grh", g.FRUTTA_i);
  load("sfor.grh", g.SFOR_i);
  load("sonn.grh", g.SONN_i);
}

// Pset overwrites what is on the screen instead of combining with it, so a new frame replaces the
// old one and pasting SPAZ_i erases an item.
void paste(std::span<const uint16_t> picture, int x, int y) { vpc::put_block(x, y, picture, vpc::PutAction::Pset); }
// The explicit span selects the other overload; passing the array itself would call this function
// again without end.
void paste(const Picture& picture, int x, int y) { paste(std::span<const uint16_t>(picture), x, y); }

// erase_position can give such places: one column from the window origin, the left side yields x =
// 40 - 64 = -24.
void paste_if_on_screen(const Picture& picture, int x, int y) {
  // Tested against the 320-pixel window mode also while the overview is shown (edition 3.5
  // tests against the mode's own width).
  shared::paste_if_on_screen(picture, x, y, vpc::PutAction::Pset, 320);
}

// The pointer refers into g and is valid only as long as that game lives. Callers must test it,
// since a blank cell has no picture.
const Picture* item_picture(const Gioco& g, char code) {
  switch (code) {
    case '0': return &g.TORTA_i;
    case '2': return &g.RISO_i;
    case '3': return &g.PESCE_i;
    case '4': return &g.BOTTI_i;
    case '/': return &g.ESCR_i;
    case '.': return &g.FUNGO_i;
    case '5': return &g.FRUTTA_i;
    case '6': return &g.WATER_i;
    default: return nullptr;
  }
}

}  // namespace bruvio
