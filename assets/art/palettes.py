# The default palettes of the 16-colour and 256-colour graphics modes, as RGB triples.
EGA = [(0x00,0x00,0x00),(0x00,0x00,0xAA),(0x00,0xAA,0x00),(0x00,0xAA,0xAA),
       (0xAA,0x00,0x00),(0xAA,0x00,0xAA),(0xAA,0x55,0x00),(0xAA,0xAA,0xAA),
       (0x55,0x55,0x55),(0x55,0x55,0xFF),(0x55,0xFF,0x55),(0x55,0xFF,0xFF),
       (0xFF,0x55,0x55),(0xFF,0x55,0xFF),(0xFF,0xFF,0x55),(0xFF,0xFF,0xFF)]

def _six_to_eight(v):
    return (v << 2) | (v >> 4)

def _ring(lo, m1, m2, m3, hi):
    return [(lo,lo,hi),(m1,lo,hi),(m2,lo,hi),(m3,lo,hi),(hi,lo,hi),(hi,lo,m3),(hi,lo,m2),(hi,lo,m1),
            (hi,lo,lo),(hi,m1,lo),(hi,m2,lo),(hi,m3,lo),(hi,hi,lo),(m3,hi,lo),(m2,hi,lo),(m1,hi,lo),
            (lo,hi,lo),(lo,hi,m1),(lo,hi,m2),(lo,hi,m3),(lo,hi,hi),(lo,m3,hi),(lo,m2,hi),(lo,m1,hi)]

def _vga():
    six = []
    greys = [0,5,8,11,14,17,20,24,28,32,36,40,45,50,56,63]
    six += [(g,g,g) for g in greys]
    for levels in ([0,16,31,47,63],[31,39,47,55,63],[45,49,54,58,63],
                   [0,7,14,21,28],[14,17,21,24,28],[20,22,24,26,28],
                   [0,4,8,12,16],[8,10,12,14,16],[11,12,13,15,16]):
        six += _ring(*levels)
    six += [(0,0,0)] * 8
    return list(EGA) + [tuple(_six_to_eight(c) for c in rgb) for rgb in six]

VGA = _vga()
assert len(VGA) == 256
