// The hero's needs: their locals of one game and the temperature drift that the generator's
// step runs.
#pragma once

#include <cstdint>
#include <string>

namespace bruvio72 {

struct Gioco;
enum class Flow;

struct NeedLocals {
  int16_t FAME_i = 0;           // hunger
  int16_t MALE_i = 0;           // hunger added per pass
  int16_t DISP_i = 0;           // energy shown
  int16_t DISPOLD_i = 0;        // energy shown before this pass
  int16_t STIT_i = 0;           // 1: bowels ready
  int16_t ASTRIN_i = 0;         // fruit or vegetables still needed
  int16_t COLESTE_i = 0;        // cholesterol
  int16_t ALCO_i = 0;           // alcohol
  int16_t AMMA_i = 0;           // sickness
  int16_t OGGET_i = 0;          // items counted
  int16_t VERO_i = 0;           // position of the item just taken among the counted ones, 24: none
  int16_t NN_i = 0;             // passes since the last item message
  int16_t FH_i = 40;            // second message-line timer
  int16_t APRI_i = 0;           // temperature readings to redraw: 0 body, 1 outside
  std::string ZTE_s, ZTE2_s;    // body and outside temperature readings
  float ZCO_f = 0, ZCO2_f = 0;  // the temperatures before this pass's drift
  int16_t MUZTEMP_i = 0;        // drift draw
  int16_t HG_i = 0;             // column of the stomach gauge's last block
  int16_t CASO_i = 0;           // picture set of the last group of deaths
  int16_t MENO_i = 0;           // 6 on boards 6 to 8: the alcohol percentage moves left
  int16_t COUNTE_i = 0;         // sound message timer of the commands
  std::string PESO_s, VISA_s;   // weight and alcohol percentage texts
};

// The temperature drift of every pass, run inside the generator's step.
void temperature_drift(Gioco& g);
// The reading of a temperature: body (outside = false) or outside.
std::string temperature_reading(float degrees, bool outside);

}  // namespace bruvio72
