// The 63 pictures of the play, each loaded once into its buffer when a game starts, and the
// pastes that draw them.
#include <span>

#include "bruvio35/gioco.h"
#include "platform/pc.h"
#include "platform/screen/picture.h"
#include "shared/play_window.h"

namespace bruvio35 {

namespace {

struct PictureFile {
  const char* name;
  PictureBuffer PlayPictures::*buffer;
  std::size_t elements;
};

// In loading order.
// clang-format off
const PictureFile kPictureFiles[] = {
    {"angs.grh", &PlayPictures::ANG, 280},         {"topo.grh", &PlayPictures::TOP, 280},
    {"dto2.grh", &PlayPictures::DTO2, 280},        {"toinv.grh", &PlayPictures::TOINV, 280},
    {"dtinv.grh", &PlayPictures::DTINV, 280},      {"t2.grh", &PlayPictures::T2, 280},
    {"t2inv.grh", &PlayPictures::T2INV, 280},      {"riso.grh", &PlayPictures::RISO, 280},
    {"pasta.grh", &PlayPictures::PASTA, 580},      {"spaz.grh", &PlayPictures::SPAZ, 280},
    {"cc.grh", &PlayPictures::CC, 280},            {"ccinv.grh", &PlayPictures::CCINV, 280},
    {"mt.grh", &PlayPictures::FRON, 280},          {"pesce.grh", &PlayPictures::PESCE, 580},
    {"most.grh", &PlayPictures::MOST, 280},        {"most2.grh", &PlayPictures::MOST2, 280},
    {"mort.grh", &PlayPictures::MORT, 280},        {"botti.grh", &PlayPictures::BOTTI, 280},
    {"medici.grh", &PlayPictures::MEDICI, 580},    {"moutai.grh", &PlayPictures::MOUTAI, 580},
    {"pacco.grh", &PlayPictures::PACCO, 580},      {"bt.grh", &PlayPictures::BT, 280},
    {"bb.grh", &PlayPictures::BB, 280},            {"bopo.grh", &PlayPictures::BOPO, 280},
    {"boinv.grh", &PlayPictures::BOINV, 280},      {"b2inv.grh", &PlayPictures::B2INV, 280},
    {"b2.grh", &PlayPictures::B2, 280},            {"bbo2.grh", &PlayPictures::BBO2, 280},
    {"bbinv.grh", &PlayPictures::BBINV, 280},      {"bcinv.grh", &PlayPictures::BCINV, 280},
    {"momor.grh", &PlayPictures::MOMOR, 280},      {"momo2.grh", &PlayPictures::MOMO2, 280},
    {"indig.grh", &PlayPictures::INDIG, 280},      {"indi2.grh", &PlayPictures::INDI2, 280},
    {"water.grh", &PlayPictures::WATER, 280},      {"mor2.grh", &PlayPictures::MOR2, 280},
    {"cac1.grh", &PlayPictures::CAC1, 280},        {"cac2.grh", &PlayPictures::CAC2, 280},
    {"cac1imm.grh", &PlayPictures::CAC1IMM, 580},  {"cac2imm.grh", &PlayPictures::CAC2IMM, 580},
    {"vech.grh", &PlayPictures::VECH, 280},        {"vech2.grh", &PlayPictures::VECH2, 280},
    {"vmor.grh", &PlayPictures::VMOR, 280},        {"vmor2.grh", &PlayPictures::VMOR2, 280},
    {"torta.grh", &PlayPictures::TORTA, 280},      {"ang2.grh", &PlayPictures::ANG2, 280},
    {"ang3.grh", &PlayPictures::ANG3, 280},        {"mof.grh", &PlayPictures::MOF, 280},
    {"mof2.grh", &PlayPictures::MOF2, 280},        {"escr.grh", &PlayPictures::ESCR, 280},
    {"schema2.grh", &PlayPictures::SCHEM, 4000},   {"fungo.grh", &PlayPictures::FUNGO, 580},
    {"fungobuo.grh", &PlayPictures::FUNGOBUO, 580}, {"avvel.grh", &PlayPictures::AVVEL, 280},
    {"brdor.grh", &PlayPictures::BRDOR, 500},      {"brdor2.grh", &PlayPictures::BRDOR2, 500},
    {"frutta.grh", &PlayPictures::FRUTTA, 280},    {"verdura.grh", &PlayPictures::VERDURA, 580},
    {"sfor.grh", &PlayPictures::SFOR, 280},        {"sonn.grh", &PlayPictures::SONN, 280},
    {"sforimm.grh", &PlayPictures::SFORIMM, 580},  {"ubri.grh", &PlayPictures::UBRI, 580},
    {"ubri2.grh", &PlayPictures::UBRI2, 580},
};
// clang-format on
static_assert(std::size(kPictureFiles) == 63);

void paste_with(const PictureBuffer& picture, int x, int y, vpc::PutAction action) {
  // The hero's own moves can bring a picture partly above the window (pushed back to K -2):
  // such a paste is skipped rather than ending the game. Every paste of the play is tested
  // against the width of the mode it is drawn in.
  const int screen_width = vpc::screen_mode() == vpc::Mode::Ega640 ? 640 : 320;
  shared::paste_if_on_screen(picture, x, y, action, screen_width);
}

}  // namespace

void load_pictures(Gioco& g) {
  for (const PictureFile& file : kPictureFiles) {
    PictureBuffer& buffer = g.pic.*file.buffer;
    buffer.assign(file.elements, 0);
    vpc::bload(file.name, buffer);
    // A picture longer than its buffer is not a valid installation.
    const int width = vpc::block_width(buffer, vpc::BlockFormat::sixteen_colours());
    const std::size_t bytes = vpc::BlockFormat::sixteen_colours().block_bytes(width, vpc::block_height(buffer));
    if (bytes > 2 * buffer.size()) vpc::fail(vpc::msg::kIllegalFunctionCall);
  }
}

void paste(const PictureBuffer& picture, int x, int y) { paste_with(picture, x, y, vpc::PutAction::Pset); }

void paste_xor(const PictureBuffer& picture, int x, int y) { paste_with(picture, x, y, vpc::PutAction::Xor); }

}  // namespace bruvio35
