// The screen library of the title launcher: bevelled frames and plates, a text edit field, a
// masked entry, a text block with a drop shadow and a picture loader. Every routine returns 0
// and takes its arguments by reference; several change them.
#pragma once

#include <cstdint>
#include <string>

namespace libvarn {

// Double bevelled frame of outer rectangle (J1, K1)-(J2, K2) with a band LARG wide in CFON,
// light rings CSUP1 (inner) and CSUP2 (outer), dark rings CINF1 and CINF2.
float CORNCOLOR_f(int16_t& J1_i, int16_t& K1_i, int16_t& J2_i, int16_t& K2_i, int16_t& LARG_i, int16_t& CFON_i,
                  int16_t& CSUP1_i, int16_t& CSUP2_i, int16_t& CINF1_i, int16_t& CINF2_i);

// Plate (X1, Y1)-(X2, Y2) filled with CFON, with the two outer bevel rings of CORNCOLOR_f.
float RECTCOLOR_f(int16_t& X1_i, int16_t& Y1_i, int16_t& X2_i, int16_t& Y2_i, int16_t& CFON_i, int16_t& CSUP1_i,
                  int16_t& CSUP2_i, int16_t& CINF1_i, int16_t& CINF2_i);

// Bevelled frame with one ring of light and dark, band ALARG wide.
float CORNICE_f(int16_t& J1_i, int16_t& K1_i, int16_t& J2_i, int16_t& K2_i, int16_t& ALARG_i, int16_t& ACFON_i,
                int16_t& ACBOR1_i, int16_t& ACBOR2_i);

// Plate filled with CFON with one bevel ring.
float RECTANGLE_f(int16_t& X1_i, int16_t& Y1_i, int16_t& X2_i, int16_t& Y2_i, int16_t& CFON_i, int16_t& CBOR1_i,
                  int16_t& CBOR2_i);

// Edit field of LUNG characters at text position (RIGA, COLON). Typed characters of the class
// ASCII are appended to CAMPO. USCITA: 0 Enter, 1 Esc, 2 and on the exit key of TASTI.
float ESCINPUT_f(int16_t& RIGA_i, int16_t& COLON_i, int16_t& LUNG_i, int16_t& ASCII_i, std::string& CAMPO_s,
                 int16_t& COLORCAR_i, int16_t& COLORSTR_i, int16_t& TIPO_i, int16_t& USCITA_i, std::string& TASTI_s,
                 int16_t& FLASHCOUNT_i);

// Masked entry at (RIGA, COLON), repeated until the text typed equals PASS ignoring letter case;
// Esc ends the program.
float PASSWORD_f(int16_t& RIGA_i, int16_t& COLON_i, std::string& PASS_s, int16_t& RIGER_i, int16_t& COLONER_i,
                 int16_t& COLORE_i);

// Block of full blocks from column X1 to X2 and row Y1 to Y2 in CRET, with a drop shadow SPES
// (1 or 2) columns wide in COMBR on background CBACK.
float SHADOW_f(int16_t& X1_i, int16_t& Y1_i, int16_t& X2_i, int16_t& Y2_i, int16_t& SPES_i, int16_t& CRET_i,
               int16_t& COMBR_i, int16_t& CBACK_i);

// Loads the picture file NOME into a buffer of DIMEN single-precision elements and pastes it at
// (X1, Y1) with the action TIPO (1 PSET, 2 PRESET, 3 OR, 4 XOR, 5 AND, other: none).
float VISGRAF_f(int16_t& X1_i, int16_t& Y1_i, int16_t& DIMEN_i, int16_t& TIPO_i, std::string& NOME_s);

}  // namespace libvarn
