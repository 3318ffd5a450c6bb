// The locals of one game that belong to the items, the hero's needs, the toilet, the creature
// and the item generator. GIOCO's local struct takes them all; every game starts them afresh.
#pragma once

#include <cstdint>
#include <string>

namespace bruvio72 {

struct ItemLocals {
  int16_t TOCCA_i = 0;    // 1 while the take test of the current move has passed
  int16_t PUNTO_i = 0;    // points of the last scoring event
  int16_t PUCAS_i = 0;    // random points of the surprise box, drawn in every effect stage
  int16_t BLUC_i = 0;     // 1 when the last magic wine found the hero already immune
  int16_t COMPLE_i = 0;   // cake draw; 1 is the birthday cake
  int16_t FGO_i = 0;      // 1 after the poison mushroom, 2 after a temperature or heart death
  int16_t BUONO_i = 0;    // good mushroom draw
  int16_t FUMUZ_i = 0;    // mushroom draw
  int16_t SPAZIO_i = 0;   // blanks after the good mushroom's words
  int16_t ALLU_i = 0;     // blanks after the rotten fish's words
  int16_t SORPRE_i = 0;   // surprise box outcome
  int16_t BOMBA_i = 0;    // bombs carried
};

struct NeedLocals {
  int16_t FAME_i = 0;     // hunger
  int16_t MALE_i = 0;     // hunger added per pass
  int16_t DISP_i = 0;     // energy shown
  int16_t DISPOLD_i = 0;  // energy shown before this pass
  int16_t STIT_i = 0;     // 1: bowels ready
  int16_t ASTRIN_i = 0;   // fruit or vegetables still needed
  int16_t COLESTE_i = 0;  // cholesterol
  int16_t ALCO_i = 0;     // alcohol
  int16_t AMMA_i = 0;     // sickness
  int16_t OGGET_i = 0;    // items counted
  int16_t VERO_i = 0;     // position of the item just taken among the counted ones, 24: none
  int16_t NN_i = 0;       // passes since the last item message
  int16_t FH_i = 40;      // second message-line timer
  int16_t APRI_i = 0;     // temperature readings to redraw: 0 body, 1 outside
  std::string ZTE_s, ZTE2_s;    // body and outside temperature readings
  float ZCO_f = 0, ZCO2_f = 0;  // the temperatures before this pass's drift
  int16_t MUZTEMP_i = 0;  // drift draw
  int16_t HG_i = 0;       // column of the stomach gauge's last block
  int16_t CASO_i = 0;     // picture set of the last group of deaths
  int16_t MENO_i = 0;     // 6 on boards 6 to 8: the alcohol percentage moves left
  int16_t COUNTE_i = 0;   // sound message timer of the commands
  std::string PESO_s, VISA_s;  // weight and alcohol percentage texts
};

struct ToiletLocals {
  int16_t PUP_i = 0;      // passes of the toilet wait so far
  int16_t NIENT_i = 0;    // 1: a toilet was met on an empty stomach in this move
  int16_t CUNTA_i = 0;    // 1 while the empty-stomach message stands
  int16_t CABA_i = 0;     // passes of the empty-stomach message
  int16_t LG_i = 0;       // fill units emptied by the toilet animation
};

struct CreatureLocals {
  int16_t RMOS_i = 0, CMOS_i = 0;  // the creature's column and row
  int16_t RCON_i = 0, CCON_i = 0;  // the cell it left at its last step
  int16_t ESMUZ_i = 0;    // excrement draw of its last step; 1: dropped
  int16_t SU_i = 0;       // passes since the start, the last relocation or the last kill
  int16_t DISTMOS_i = 0, DIS_i = 0;      // distance from the hero, its bar
  int16_t DISTANZA_i = 0, DISTU_i = 0;   // the hero's distance from the exit, its bar
  int16_t JN_i = 0, KN_i = 0;  // the creature's pixel position in the play window
  int16_t GG_i = 0;       // 1 when the creature's cell was drawn in this pass
  int16_t INVISI_i = 0;   // 1 while the creature is invisible
  int16_t AM_i = 0;       // immunity clock units elapsed
  int16_t CERT_i = 0;     // pass counter of the immunity clock
  int16_t IMU_i = 0;      // immunity bar length
};

struct GeneratorLocals {
  int16_t MUZ_i = 0;      // first draw
  int16_t WMUZ_i = 0;     // second draw
  int16_t MUZTELE_i = 0;  // third draw: 1 places a random teleport
  int16_t RALOG_i = 0;    // 1: no draws in this pass
  int16_t RMUZ_i = 0, CMUZ_i = 0;  // column and row of the last placement attempt
  int16_t SALTI_i = 0;    // 1 while the first draw's kind is not allowed on this board
  int16_t MAXM_i = 0, MALAT_i = 0, SUONA_i = 0, SUONA2_i = 0;  // the sick sleeper's sweep
};

}  // namespace bruvio72
