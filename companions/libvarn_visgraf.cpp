// The picture loader with a buffer of single-precision elements: four bytes per element.
#include "companions/libvarn.h"
#include "shared/picture_paste.h"

namespace libvarn {

float VISGRAF_f(int16_t& X1_i, int16_t& Y1_i, int16_t& DIMEN_i, int16_t& TIPO_i, std::string& NOME_s) {
  // DIMEN single-precision elements hold 2 x DIMEN words.
  const std::size_t words = DIMEN_i > 0 ? 2 * static_cast<std::size_t>(DIMEN_i) : 0;
  shared::load_and_paste(X1_i, Y1_i, words, TIPO_i, NOME_s);
  return 0;
}

}  // namespace libvarn
