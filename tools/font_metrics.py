#!/usr/bin/env python3
# Writes the bitmap font descriptors of data/ (run from the source tree: tools/font_metrics.py).
# Generates the bitmap font descriptors: glyph metrics for every character the texts use,
# packed into rows of the font images, with the kerning groups.
import os

BASE = {}
for ch, w in zip("0123456789", [42]*10): BASE[ch] = w
BASE.update(dict(A=48,B=46,C=49,D=50,E=42,F=40,G=52,H=50,I=20,J=36,K=46,L=38,M=58,N=50,O=54,P=44,Q=54,R=46,S=44,T=42,U=50,V=46,W=64,X=46,Y=44,Z=42))
BASE.update(dict(a=40,b=42,c=36,d=42,e=40,f=24,g=42,h=41,i=18,j=18,k=38,l=18,m=62,n=41,o=42,p=42,q=42,r=27,s=34,t=26,u=41,v=38,w=53,x=38,y=38,z=35))
BASE.update({"!":25,'"':30,"#":46,"$":42,"%":60,"&":50,"'":16,"(":24,")":24,"*":29,"+":42,",":18,"-":26,".":18,"/":30,
             ":":18,";":18,"<":42,"=":42,">":42,"?":36,"@":64,"[":24,"\\":30,"]":24,"^":42,"_":38,"`":26,"{":26,"|":18,"}":26,"~":42})
BASE.update({"ß":44,"æ":62,"Æ":68,"ø":42,"Ø":54,"œ":66,"Œ":72,"þ":42,"Þ":44,"ð":42,"Ð":52,"¡":25,"¿":36,"«":36,"»":36,
             "’":16,"‘":16,"“":28,"”":28,"„":28,"–":38,"—":74,"…":54,"×":42,"÷":42})
ACCENT_BASE = {}
import unicodedata
chars = [chr(c) for c in range(33, 127)] + [chr(c) for c in range(0xa1, 0x100) if c != 0xad] + \
        [chr(c) for c in (0x152, 0x153, 0x2013, 0x2014, 0x2018, 0x2019, 0x201c, 0x201d, 0x201e, 0x2026)]
def base_of(ch):
    d = unicodedata.normalize("NFD", ch)[0]
    return d
def advance(ch):
    if ch in BASE: return BASE[ch]
    b = base_of(ch)
    if b in BASE: return BASE[b]
    return 42
ASC = set("bdfhklt")
DESC = set("gjpqy")
SHORT = set(",.-:;+=~_")
def shape(ch):
    """(kind) tall / short / accentcap / accentlow / desc"""
    b = base_of(ch)
    if ch != b:  # accented
        return "accentcap" if b.isupper() else "accentlow"
    if ch.isupper() or ch.isdigit() or ch in ASC or ch in "!\"#$%&'()*/?@[\\]^`{|}<>ßÆØŒÞÐ¡¿«»’‘“”„…×÷¢£¤¥¦§¨©ª¬®¯°±²³´µ¶·¸¹º¼½¾":
        return "tall"
    if ch in DESC: return "desc"
    return "short"

FONTS = {
  "vag_rounded_kq": dict(size=74, spacewidth=18, lineheight=71, font="VAG-Kestrune", scale=1.0, imgw=1024,
      layers=[("vag_rounded_kq.png", 1), ("vag_rounded_kq_stroke.png", 7)], bx=36,
      tell={"!": (6, 5, dict(bx=42, by=19, sw=13, sh=54, width=25, sx=257)), "0": (6, 8, dict(bx=36, by=19, sw=42, sh=54, width=42, sx=346)),
            "*": (12, 0, dict(bx=37, by=19, sw=27, sh=29, width=29, sx=1))},
      rowsy={6: 389, 12: 690}),
  "vag_rounded_kq_small": dict(size=24, spacewidth=6, lineheight=25, font="VAG-Kestrune", scale=24/74, imgw=512,
      layers=[("vag_rounded_kq_small.png", 1), ("vag_rounded_kq_small_stroke.png", 5)], bx=2,
      tell={"!": (5, 8, dict(bx=4, by=6, sw=6, sh=18, width=8, sx=115)), "0": (5, 11, dict(bx=2, by=6, sw=14, sh=18, width=14, sx=148))},
      rowsy={5: 114}),
  "dev_font": dict(size=15, spacewidth=7, lineheight=0, font="Courier New", scale=None, imgw=128,
      layers=[("dev_font.png", 1)], bx=1,
      tell={"!": (9, 1, dict(bx=3, by=7, sw=4, sh=10, width=9, sx=11)), "0": (9, 3, dict(bx=1, by=7, sw=8, sh=10, width=8, sx=21))},
      rowsy={9: 117}),
}

def metrics(name, f, ch):
    k = shape(ch)
    if name == "dev_font":
        width = 8
        top, h = {"tall": (7, 10), "short": (10, 5), "desc": (9, 10), "accentcap": (6, 11), "accentlow": (7, 10)}[k]
        if ch in ",.": top, h = 14, 3
        if ch == "$": top = 6
        return dict(bx=1 if ch.isdigit() else 2, by=top, sw=max(2, width - 2), sh=h, width=width)
    s = f["scale"]
    width = max(3, round(advance(ch) * s))
    tops = {"tall": (19, 54), "short": (33, 40), "desc": (33, 54), "accentcap": (5, 68), "accentlow": (19, 54)}
    top, h = tops[k]
    if ch in ",.": top, h = 61, 16 if ch == "," else 12
    elif ch in "-": top, h = 45, 10
    elif ch in ":;": top, h = 33, 40
    elif ch in "+=~": top, h = 30, 30
    elif ch == "_": top, h = 61, 8
    elif ch in "$()": top, h = 13, 66
    by, sh = round(top * s), max(2, round(h * s))
    if name == "vag_rounded_kq_small":
        by = min(max(by, 4), 19) if ord(ch) <= 52 else by
        bx = 2 + (ord(ch) % 3)
    else:
        bx = 34 + (ord(ch) % 9)
    sw = width if ch.isdigit() else max(2, width - round(8 * s))
    return dict(bx=bx, by=by, sw=sw, sh=sh, width=width)

def build(name, f):
    glyphs = {ch: metrics(name, f, ch) for ch in (chars if name != "dev_font" else [chr(c) for c in range(33, 127)])}
    for ch, (row, col, m) in f["tell"].items(): glyphs[ch] = dict(m)
    tell = f["tell"]
    pending = [ch for ch in glyphs if ch not in tell]
    # packing rows: rows listed in rowsy have their telling glyphs at fixed columns, with fillers before
    maxrow = max(r for r, _, _ in tell.values())
    rows = {}
    pad = f["layers"][0][1]
    def take(pred, limit_w, used):
        for i, ch in enumerate(pending):
            if pred(ch) and used + glyphs[ch]["sw"] <= limit_w:
                return pending.pop(i)
        return None
    # rows with telling glyphs first: fill each gap before a telling glyph exactly
    for row in sorted(set(r for r, _, _ in tell.values())):
        cols = sorted((c, ch) for ch, (r, c, _) in tell.items() if r == row)
        content, x = [], 1
        for col, ch in cols:
            target = tell[ch][2]["sx"]
            n = col - len(content)
            gap = target - x
            fillers = []
            want = gap / n if n else 0
            for _ in range(n):
                fits = [c for c in pending if glyphs[c]["sh"] <= glyphs[ch]["sh"] + 2]
                cand = min(fits, key=lambda c: (abs(glyphs[c]["sw"] - want), ord(c)))
                pending.remove(cand)
                fillers.append(cand)
            # fit the fillers' picture widths to the gap
            if n:
                each, extra = divmod(gap, n)
                for i, fc in enumerate(fillers):
                    glyphs[fc]["sw"] = each + (1 if i < extra else 0)
            content += fillers + [ch]
            x = target + glyphs[ch]["sw"]
        rows[row] = content
    # the other rows, in order: short glyphs in rows just before a fixed row whose room is tight
    ordered = []
    limitw = f["imgw"] - 1
    r = 0
    sys = {}
    fixed = f["rowsy"]
    y = 1
    while pending or r <= maxrow:
        if r in rows:
            content = rows[r]
            x = 1 + sum(glyphs[c]["sw"] for c in content)
            while True:
                c = take(lambda c: glyphs[c]["sh"] <= 56 * (f["scale"] or 0.2), limitw, x)
                if not c: break
                content.append(c); x += glyphs[c]["sw"]
            sys[r] = fixed[r]
            y = fixed[r] + max(glyphs[c]["sh"] for c in content) + 2 * pad
            r += 1
            continue
        nxt = min([k for k in fixed if k > r], default=None)
        if nxt is not None:
            room = (fixed[nxt] - y) // (nxt - r) - 2 * pad
        else:
            room = 10**9
        content, x = [], 1
        while True:
            c = take(lambda c: glyphs[c]["sh"] <= room, limitw, x)
            if not c: break
            content.append(c); x += glyphs[c]["sw"]
            if nxt is not None and len(content) >= max(1, len(pending) // max(1, (nxt - r) * 3) + 6): break
        if not content and nxt is None and pending:
            raise SystemExit("cannot pack " + repr(pending[:5]))
        rows[r] = content
        sys[r] = y
        y = y + (max(glyphs[c]["sh"] for c in content) if content else 0) + 2 * pad
        if nxt is not None: y = max(y, sys[r] + 1)
        r += 1
    for r, content in rows.items():
        x = 1
        for i, ch in enumerate(content):
            g = glyphs[ch]
            g["ix"], g["iy"], g["sy"] = i, r, sys[r]
            if ch in tell: assert g["sx"] == x, (name, ch, g["sx"], x)
            g["sx"] = x
            x += g["sw"]
        assert x <= f["imgw"], (name, r, x)
    for r in fixed: assert sys[r] == fixed[r]
    return glyphs

KERN = {
 "vag_rounded_kq": [(-1, "?TY,Av,BTY,RTVW,TTY,Vy,W-:#3B;iy,Yi,aTY,bTY,dTY,ff,gTY,pTY,qTY,rYceo,sTY,wTY,yTY,zTY,¿TY,ÀTY,ÁTY,ÂTY,ÃTY,ÄTY,ÅTY,ÆY,àTY,áTY,âTY,ãTY,äTY,åTY,ýTY,ÿTY"),
   (-7, "AT,L’,T#2C;.:#3B;Aru,Y-aeoq"), (-6, "AVY,LW,YAp,r#2C;.,’s"), (-4, "AW,FA,Ly,V-:#3B;aeo,WAa,Yv,r-,v#2C;."),
   (-2, "Awy,rdq"), (-5, "A’,PA,VA,W#2C;.,Y:#3B;u,y#2C;."), (-8, "F#2C;.,LV,T-ceo,V#2C;.,Y#2C;."), (-9, "LT,P#2C;.,Taswy"),
   (-10, "LY"), (-3, "RY,Vru,Weoru,w#2C;."), (4, "f’"), (1, "rmn"), (3, "r’")],
 "vag_rounded_kq_small": [(-2, "ATVY’,LW’,PA,T#2C;.:#3B;Aru,VA,W#2C;.,Y-:#3B;Aaeopqu,r#2C;.,y#2C;.,’s"),
   (-1, "AW,FA,Ly,RY,V-:#3B;aeoru,WAaeoru,Yv,r-,v#2C;.,w#2C;."), (-3, "F#2C;.,LTVY,P#2C;.,T-aceoswy,V#2C;.,Y#2C;."), (1, "f’,r’")],
}

def lua_str(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'

def write(name, f, glyphs, path, header):
    out = [header, "return {"]
    out.append(f"  spacewidth = {f['spacewidth']},")
    out.append(f"  size = {f['size']},")
    out.append(f"  font = {lua_str(f['font'])},")
    out.append("  charspacing = 0,")
    out.append(f"  lineheight = {f['lineheight']},")
    out.append("  maxpadding = 0,")
    out.append("  layers = {")
    for file, pad in f["layers"]:
        out.append(f"    {{ file = {lua_str(file)}, padding = {pad} }},")
    out.append("  },")
    out.append("  chars = {")
    for ch in sorted(glyphs, key=ord):
        g = dict(glyphs[ch]); g["c"] = ord(ch)
        parts = [f"{k} = {g[k]}" for k in ("c", "ix", "iy", "bx", "by", "sw", "sh", "width", "sx", "sy") if g.get(k, 0) != 0]
        out.append("    { " + ", ".join(parts) + " },")
    out.append("  },")
    if name in KERN:
        out.append("  kerning = {")
        for w, cs in KERN[name]:
            out.append(f"    {{ width = {w}, chars = {lua_str(cs)} }},")
        out.append("  },")
    out.append("}")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "w", encoding="utf-8").write("\n".join(out) + "\n")

import sys
root = sys.argv[1] if len(sys.argv) > 1 else "data"
HEAD = {
 "vag_rounded_kq": "-- The large game font: letters and their outline in two image layers. A glyph record gives\n-- the character's place in its packing row, its picture's offset and size, its advance and\n-- its place in the letters' image; fields that are 0 are left out.",
 "vag_rounded_kq_small": "-- The small game font, the speech balloons' and the small labels': letters and outline in two\n-- image layers. A glyph record gives the character's place in its packing row, its picture's\n-- offset and size, its advance and its place in the letters' image; fields that are 0 are left out.",
 "dev_font": "-- The engine's developer font: one image layer, printable ASCII only, no kerning.",
}
for name, f in FONTS.items():
    glyphs = build(name, f)
    if name == "dev_font":
        write(name, f, glyphs, f"{root}/engine/dev_font.lua", HEAD[name])
    else:
        for lang in ["de", "en", "es", "fr", "it", "nl", "pt"]:
            write(name, f, glyphs, f"{root}/{lang}.lproj/fonts/{name}.lua", HEAD[name])
print("ok")
