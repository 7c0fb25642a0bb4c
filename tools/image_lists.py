#!/usr/bin/env python3
# Writes the languages' lists of lettered images (run from the source tree: tools/image_lists.py).
import sys
root = sys.argv[1] if len(sys.argv) > 1 else "data"
LANGS = ["de", "en", "es", "fr", "it", "nl", "pt"]
# (id, file, w, h, flags, {lang: frame}) ; frame = dict(w,h,rx,ry,sw,sh)
def fr(w, h, rx, ry, sw, sh): return dict(w=w, h=h, rx=rx, ry=ry, sw=sw, sh=sh)
def scaled(w, h, rx, ry, ratio, sh): return fr(w, h, rx, ry, round(w * ratio), sh)
entries = []
no = {l: scaled({"en": 38, "es": 38, "it": 38, "fr": 53, "nl": 53, "pt": 53, "de": 57}[l], 26, 53, 5, 68 / 38, 46) for l in LANGS}
no["en"] = fr(38, 26, 53, 5, 68, 46)
ok_w = {"de": (39, 52), "en": (39, 52), "fr": (45, 49), "it": (41, 51), "nl": (42, 50), "pt": (47, 47), "es": (93, 6)}
ok = {l: scaled(ok_w[l][0], 27, ok_w[l][1], 3, 69 / 39, 48) for l in LANGS}
ok["en"] = fr(39, 27, 52, 3, 69, 48)
yes_w = {"en": 44, "es": 27, "it": 27, "pt": 48, "de": 30, "fr": 40, "nl": 30}
yes = {l: scaled(yes_w[l], 26, 46, 5, 78 / 44, 46) for l in LANGS}
yes["en"] = fr(44, 26, 46, 5, 78, 46)
play = {l: fr(206, 57, 9, 0, 371, 102) for l in LANGS}
skip_w = {"en": 61, "de": 142, "es": 80, "fr": 84, "it": 70, "nl": 118, "pt": 80}
skip = {l: scaled(skip_w[l], 34, 74, 0, 109 / 61, 60) for l in LANGS}
skip["en"] = fr(61, 34, 74, 0, 109, 60)
day = {l: fr(330, 101, 9, 47, 595, 182 if l == "de" else 181) for l in LANGS}
t1_w = {"en": 462, "de": 530, "es": 560, "fr": 540, "it": 611, "nl": 351, "pt": 575}
t1 = {l: scaled(t1_w[l], 207, 486, 14, 834 / 462, 374) for l in LANGS}
t1["en"] = fr(462, 207, 486, 14, 834, 374)
t2_w = {"en": 360, "de": 357, "fr": 357, "nl": 357, "es": 400, "pt": 410, "it": 436}
t2 = {l: scaled(t2_w[l], 193, 579, 14, 649 / 360, 347) for l in LANGS}
t2["en"] = fr(360, 193, 579, 14, 649, 347)
small = {"allowPvr": False, "targetGameResolutionId": "small_buttons"}
entries += [
  ("balloon_no", "images/balloon/balloon_no.png", 174, 60, small, no),
  ("balloon_ok", "images/balloon/balloon_ok.png", 174, 60, small, ok),
  ("balloon_yes", "images/balloon/balloon_yes.png", 174, 60, small, yes),
  ("button_play", "images/game_scene/button_play.png", 386, 104, {"allowPvr": False}, play),
  ("button_skip", "images/game_scene/button_skip.png", 260, 60, {}, skip),
  ("day_ends", "images/game_scene/day_ends.png", 612, 279, {"allowPvr": False}, day),
  ("episode_title1", "images/game_scene/episode_title1.png", 1800, 474, {"allowPvr": False, "multiResolution": True}, t1),
  ("episode_title2", "images/game_scene/episode_title2.png", 1800, 474, {"allowPvr": False, "multiResolution": True}, t2),
]
# The dialogs' lettered buttons: the word's width in each language inside the same button.
WORDS = {
  "button_continue": {"en": "Continue", "de": "Weiter", "es": "Continuar", "fr": "Continuer", "it": "Continua", "nl": "Verder", "pt": "Continuar"},
  "button_no": {"en": "No", "de": "Nein", "es": "No", "fr": "Non", "it": "No", "nl": "Nee", "pt": "Não"},
  "button_share": {"en": "Share", "de": "Teilen", "es": "Compartir", "fr": "Partager", "it": "Condividi", "nl": "Delen", "pt": "Partilhar"},
  "button_yes": {"en": "Yes", "de": "Ja", "es": "Sí", "fr": "Oui", "it": "Sì", "nl": "Ja", "pt": "Sim"},
}
SIZES = {"button_continue": (300, 130), "button_no": (260, 120), "button_share": (260, 120), "button_yes": (260, 120)}
for bid in sorted(WORDS):
    W, H = SIZES[bid]
    frames = {}
    for l in LANGS:
        w = 22 * len(WORDS[bid][l]) + 12
        frames[l] = fr(w, 44, (W - w) // 2, 38, round(w * 1.8), 79)
    entries.append((bid, f"images/shop/{bid}.png", W, H, {"allowPvr": False}, frames))

def lua(v):
    if isinstance(v, bool): return "true" if v else "false"
    if isinstance(v, str): return '"' + v + '"'
    return str(v)

HEADER = """-- The images with lettering in this language: the speech balloons' buttons, the play and skip
-- buttons, the sign shown when a shift ends, the episode titles and the dialogs' buttons. Ids,
-- files, whole sizes and flags are the same in every language; only the frame, where the
-- lettering lies inside the whole image, is this language's own. Keys stand in alphabetical
-- order, and a number that is 0 is left out.
"""
for l in LANGS:
    out = [HEADER, "resourceList = {"]
    for bid, file, w, h, flags, frames in entries:
        f = dict(frames[l]); f["x"] = 1; f["y"] = 1
        fs = ", ".join(f"{k} = {f[k]}" for k in sorted(f) if f[k] != 0)
        e = dict(flags); e.update({"class": "Image", "file": file, "h": h, "id": bid, "sections": "gamescene", "w": w})
        parts = []
        for k in sorted(list(e) + ["f"]):
            parts.append(f"f = {{ {{ {fs} }} }}" if k == "f" else f"{k} = {lua(e[k])}")
        out.append("  { " + ", ".join(parts) + " },")
    out.append("}")
    open(f"{root}/{l}.lproj/script/LocalizedCompiledResources.lua", "w", encoding="utf-8").write("\n".join(out) + "\n")
print("ok")
