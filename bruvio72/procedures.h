// Every procedure of edition 7.2. Arguments are passed by reference, as the program passes
// them; many procedures return their results by changing them.
#pragma once

#include <cstdint>
#include <string>

#include "bruvio72/module.h"
#include "shared/small_files.h"

namespace bruvio72 {

// Declares the free functions through which the sources of the game call one another, grouped by
// the part of the game they serve. A plain int16_t parameter is input only, while an int16_t&
// needs a real int16_t variable and may come back changed, so a literal or an int will not bind to
// it. Many neighbouring parameters share one type, so swapped arguments compile without a word.
// SavedGame is only named here; code that builds or reads one needs its full definition.
struct SavedGame;

// ---- start-up, main loop, small files ----
void BRUVIO72();  // the main program: start, then games for ever
void PROCETIP(int16_t& PROC_i);
// The shared:: prefix is essential: without it the function would call itself. It is inline
// because its body stands in a header that several sources include.
inline void FILEZERO() { shared::FILEZERO(); }
void REGRESET(int16_t& RESE_i, int16_t& BEP2_i);
void REGSCHEMI();

// ---- board ----
void LETTURA(BoardRows& BASE_s, Board& VAR_s);

// ---- play of a board ----
void GIOCO(Board& VAR_s, WholeDirectionSteps& AXX_i, WholeDirectionSteps& AYY_i, int16_t& SCORE_i, int16_t& PUNTI_i,
           int16_t& GE_i);
void BRUMOVIE(int16_t& IMM_i, int16_t& C_i, int16_t& JKGEN_i, const std::string& FILEA_s, const std::string& FILEB_s,
              const std::string& FILEC_s, const std::string& FILED_s);
void SCAMBIO(std::string& VVV_s, int16_t AA1_i, int16_t AA2_i);

// ---- pictures and frames ----
void VISGRAF(int16_t XA1_i, int16_t YA1_i, int16_t DIMEN_i, int16_t TIPO_i, const std::string& NOMEFILE_s);
void CORNICE(int16_t J1_i, int16_t K1_i, int16_t J2_i, int16_t K2_i, int16_t ALARG_i, int16_t ACFON_i, int16_t ACBOR1_i,
             int16_t ACBOR2_i);
void RECTANGLE(int16_t X1_i, int16_t Y1_i, int16_t X2_i, int16_t Y2_i, int16_t CFON_i, int16_t CBOR1_i,
               int16_t CBOR2_i);
void MASCHERE(int16_t C1_i, int16_t C2_i, int16_t C3_i);
void MASCHERE2(int16_t C1_i, int16_t C2_i, int16_t C3_i);
void MASCHERE3(int16_t C1_i, int16_t C2_i, int16_t C3_i);
void GRIGLIA(int16_t C1_i, int16_t C2_i, int16_t C3_i);
void TIPOMAS(int16_t TIMAS_i);
void TIPOMAS2(int16_t TIMAS_i);
void TIPOMAS3(int16_t TIMAS_i);
void TIPOGRI(int16_t TIMAS_i);
// VARIAB_i is a reference between value parameters, so it is the one argument here that can carry
// a result back.
void BARRA(int16_t RIGA_i, int16_t COLONNA_i, int16_t& VARIAB_i, int16_t SPAZI_i);
int16_t FINALE_i();

// ---- play window drawing ----
void VISUALIZZA(int16_t& M_i, int16_t& G_i, int16_t& J_i, int16_t& K_i, int16_t& HH_i, int16_t& IN_i, int16_t& TELETR_i,
                int16_t& RITORNO_i, int16_t& CONTR_i, std::string& VVV_s, int16_t& IMM_i, int16_t& DOPPIO_i);
void VISCHEMAB(int16_t MX_i, int16_t GX_i, int16_t AAX_i, int16_t AAY_i, int16_t DIRETTO_i);
void RIGCOLQUAD(int16_t QUADX_i, int16_t QUADY_i);
// The place comes back in GIO_i and GIA_i. Callers in the toilet code hand these to blank_cell_at
// in the opposite order, GIA_i first.
void POSISPAZ(int16_t& GIO_i, int16_t& GIA_i, int16_t VALI1_i, int16_t VALI2_i);
void VISUDOPPIA(int16_t JGEN_i, int16_t KGEN_i, int16_t SCEGLI_i, const std::string& FILEA_s,
                const std::string& FILEB_s);
void VISUDOPPIA2(int16_t JGEN_i, int16_t KGEN_i, int16_t LEVA_i, const std::string& FILEA_s,
                 const std::string& FILEB_s);
void VISMOSVEC(int16_t SU_i, int16_t JGEN_i, int16_t KGEN_i, int16_t INVISI_i, const std::string& FILEA_s,
               const std::string& FILEB_s, int16_t SOU_i);

// ---- title screen, board menu, key legend, saved-games menu ----
void PRESENTA(BlockPictures& BRUVIO_s, int16_t& GE_i);
void MENUSCHEMI(std::string& X_s, int16_t& SCHEMI_i, int16_t& MAMA_i);
// DIRET_i becomes 1 when one of salva1.dt to salva8.dt exists and is left alone otherwise, so the
// caller has to set it to 0 beforehand. The text colour changes to COLOSTRI_i only on a find.
void CONTROSALV(int16_t& DIRET_i, int16_t COLOSTRI_i);
void MUSICAINIZIO();
void ATTESA();
void PARTITE();

// ---- items, needs, toilet, creature, generator ----
void PUNTEGGI(int16_t& PUNTI_i, int16_t& PUNTO_i, int16_t& PUCAS_i, int16_t& DOPPIO_i);
void INSTRINGA(const std::string& CARATTER_s, const std::string& CERCA_s, int16_t& POSIZIO_i);
void ESCRE(int16_t& FAME_i, int16_t& PUNTI_i, int16_t& PUNTO_i, int16_t& MANG_i, float& ZTEMP_f, int16_t& APRI_i,
           int16_t& NN_i, int16_t& FH_i, int16_t& STIT_i, std::string& PERSON_s);
void PESCAVAR(int16_t& MANG_i, int16_t& FAME_i, int16_t& APRI_i, int16_t& AMMA_i, int16_t& NN_i, int16_t& ALLU_i,
              int16_t& PUNTI_i);
void PULIZIA(const std::string& ELEMENTI_s);
void CONTAOG(const std::string& ELEMENTI_s, int16_t& OGS_i);
void VISPUNTI(const std::string& PAROLA_s, int16_t& PUNTI_i, int16_t COLORPAR_i, int16_t SPAZI_i);
// Sounds f and f + 30 for each step from MISUO_i to MASUO_i, both ends included; a negative
// SALTO_i sweeps downwards and 0 sounds nothing. RANDO_i = 1 lowers both ends by the same random 0
// to 799, and PAUSA_i = 1 adds a rest after each pair. The caller checks the sound flag.
void SUONERIA(int16_t MISUO_i, int16_t MASUO_i, int16_t SALTO_i, int16_t RANDO_i, float ZSOUND_f, int16_t PAUSA_i);
// DURATA_i counts pairs of tones, not time: 3 gives six tones, each ZSOUND_f long, and 0 or less
// gives none.
void SUONETTO(int16_t SUON1_i, int16_t SUON2_i, int16_t DURATA_i, float ZSOUND_f);
void CCORPO(int16_t& VC_i, std::string& CORPO_s, std::string& CORPO2_s);
// Pass a copy when the caller's own count must not change, as DEFECA does.
void VISPESO(int16_t& MANG_i, std::string& PESO_s);
void VISALC(int16_t& ALCO_i, std::string& VISA_s, int16_t& MENO_i);
void RITIRO(int16_t AA1_i, int16_t AA2_i, int16_t& GIO_i, int16_t& GIA_i, int16_t& MANG_i, int16_t& IMM_i,
            int16_t& HG_i, int16_t& LG_i, int16_t VALI1_i, int16_t VALI2_i);
// MANG_i is read but left for the caller to clear; LG_i should come in as 0 and goes back as 0.
void DEFECA(int16_t& MANG_i, int16_t& IMM_i, int16_t& HG_i, int16_t& LG_i);
// RMOS_i is the creature's column and CMOS_i its row, and the row is passed first.
void POSVECMOS(int16_t& CMOS_i, int16_t& RMOS_i, int16_t& VC_i);
void MUZRIGA(int16_t& RMUZ_i, int16_t& MINI_i, int16_t& MAXI_i, int16_t& DIVI_i);
void MUZCOL(int16_t& CMUZ_i);
void RITARDI(double XRIT_d);

// ---- one-way streets, bombs, teleports ----
void SENSIUNICI(int16_t& KK_i, int16_t& JJ_i, std::string& R_s);
// Row KK_i comes before column JJ_i, the reverse of the (column, row) order used by cell and
// set_cell.
void SENSIVIETATI(int16_t& KK_i, int16_t& JJ_i, std::string& R_s);
void PRECONTR(std::string& R_s);
void SENSIABILI(const std::string& FRASE_s);
void SCOPPIO(int16_t& POSIXB_i, int16_t& POSIYB_i, int16_t& CMOS_i, int16_t& RMOS_i, int16_t& MORMOST_i, int16_t& VC_i,
             int16_t& SOU_i);
void CORDIOLD();
void TELEANDATA(const HeroPlace& V_place, int16_t& PUNTI_i);  // the destination, points
void TELERITORNO();
void SUOTELE();

// ---- commands during play, saved games ----
int16_t DOMINSER_i(int16_t RIGA_i, int16_t COLONNA_i, int16_t COLORE_i, int16_t COLORCAR_i,
                   const std::string& DOMANDA_s, const std::string& CAR_s, const std::string& CAR2_s,
                   std::string& RISPCAR_s);
void SAVEGRAF(int16_t XB1_i, int16_t YB1_i, int16_t XB2_i, int16_t YB2_i, int16_t DIMEN_i, const std::string& FILE2_s);
void SALVA(const SavedGame& saved);
// Fills the caller's record, whereas SALVA only reads the one it is given.
void LEGGI(SavedGame& saved);

// ---- high-score table and play-again prompt ----
void SELEZ(int16_t& PUNTI_i, ScoreColumn& NOME_s, ScoreColumn& SCORE_s, int16_t& SOU_i);
void RIGIOCA(int16_t& SOU_i, std::string& GI_s);

}  // namespace bruvio72
