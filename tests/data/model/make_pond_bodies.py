#!/usr/bin/env python3
"""Writes the hand-made pond bodies of the pond-body tests (CP932, CR LF).

Each body is spelled out line by line as its version holds it; numbers are given as the text the
file carries. Run from this folder: python3 make_pond_bodies.py
"""


def num(x):
    """A number as the files write it: no trailing zeros, no leading zero before the point."""
    t = ("%.6f" % x).rstrip("0").rstrip(".")
    return t[1:] if t.startswith("0.") else t


def q(text):
    return '"' + text + '"'


def line(*fields):
    return ",".join(str(f) for f in fields)


def ge(v, t):
    return float(v) >= float(t)


def body(v, *, tag=True, kind=1, wave=1, rows=None, rec=None, outlets=None, cases=1, hfv=None,
         upstream=None, river=None, rrl=True, twotank=None, criteria=None, old_level_pitch="0",
         first=None, steps="100", cat_rows=None, formula_count="2", merge="1", infil_rows=True,
         pitch_mode=True, facility_names=True, old_step="0", rd="0", place2="", arrival="30", lateral=None):
    """One pond body of version v (a text such as "3.2")."""
    L = []
    if first is not None:
        L.append(first)
    elif v is not None:
        L.append(line(v, q("TA-GEN-I")) if tag and ge(v, "2.7") else line(v))
    # line 2
    if v is None or float(v) < 2.1:
        L.append(line("20", "30"))  # the version field stands for the step count
    else:
        L.append(line(steps, "30", "12"))
    cat_rows = cat_rows if cat_rows is not None else [("1.5", ".9"), ("2.25", ".5")]
    L.append(line(q("池その1"), q("事業所"), len(cat_rows), "3.75", ".68", arrival, old_step, "1.25",
                  q("防災調節池"), "100.5"))
    for a, f in cat_rows:
        L.append(line(a, f))
    # line 5, in its version pieces
    f5 = ["4" if rec is not None and float(v or 0) < 2.6 else str(wave), "1", "250.5", "300"]
    if v is not None and ge(v, "2.225"):
        f5 += ["1", "1", q("分")]
    if v is None or float(v) <= 2.1:
        f5 += ["5000", "40", ".75"]
    if v is not None and ge(v, "2.2"):
        f5 += ["2", "24", "400", formula_count, "120", "5000", "40", ".75", "6000", "50", ".8"]
    if v is not None and ge(v, "2.21"):
        f5 += ["5500", "45", ".77"]
    if v is not None and ge(v, "2.5"):
        f5 += ["1", "1", "1"]
    nrec = len(rec) if rec else 0
    f5 += [str(nrec), "10" if rec else "0", ".5", str(kind), old_level_pitch, "50",
           q("2004.02.28"), q("23:50"), q("2004.02.29"), q("01:00"), "0", merge, "0"]
    L.append(line(*f5))
    if rec:
        for i, r in enumerate(rec):
            L.append(line(r, q("2004.02.28"), q("23:%02d" % (50 + i))))
        if v is not None and ge(v, "2.2") and not ge(v, "2.5"):
            # the old step series: PondStepCount lines (raised to cover the rows)
            for _ in range(int(steps)):
                L.append(line("0", "0"))
    # outlet lines
    outlets = outlets if outlets is not None else [("1", ".5", ".6", ".6", "0")]
    n_out = len(outlets)
    L.append(line(n_out, cases))
    if v is None or float(v) < 2.1:
        for f in range(3):
            L.append(line("10.%d" % f, ".6", ".62"))
        for f in range(3):
            for k in range(cases):
                L.append(line("1", ".%d" % (f + 1), "1.%d" % k))
    else:
        for f in range(11):
            L.append(line("10.5" if f < n_out or f == 10 else "0"))
        for f in range(11):
            for k in range(cases):
                t, h, w, c1, c2 = outlets[f] if f < n_out else (("7", "1", "5", "1.5", ".6") if f == 10
                                                                 else ("0", "0", "0", "0", "0"))
                fl = [t, h, w, c1, c2]
                if ge(v, "2.7"):
                    fl += [q("施設-%d" % (f + 1)) if facility_names else q(""), "3.6", "0"]
                if ge(v, "3.54"):
                    fl += [".9", ".8"]
                if ge(v, "3.55"):
                    fl += ["0"]
                if ge(v, "4.52"):
                    fl += ["2"]
                if ge(v, "6.02"):
                    fl += ["0"]
                L.append(line(*fl))
                if ge(v, "3.3"):
                    L.append(line("5", ".5", ".025"))
    # level table
    hfv = hfv if hfv is not None else [("10", "0", "0"), ("11", "100", "50"), ("12", "200", "200")]
    hl = [str(len(hfv)), "1"]
    if v is not None and ge(v, "2.51") and pitch_mode:
        hl += ["2", ".1"]
    L.append(line(*hl))
    for r in hfv:
        L.append(line(*r))
    if v is not None and ge(v, "2.8"):
        L.append(line(len(hfv), "2", "0", "0", "0", "0"))
        for r in hfv:
            L.append(line(*r))
        L.append(line(*["0"] * 5))
        L.append(line(*["0"] * 5))
        L.append(line(*([rd] * 9)))
        L.append(line(*[q("")] * 9))
        if ge(v, "2.9"):
            L.append(line("1", "1.5", "2.25", ".9", ".5", "1", "2", "3", "4", "5", "6", "7.5", ".002", "6",
                          "0", "0", "0"))
            if ge(v, "3.53"):
                L.append(line("2", "2", "0", "0", q("津"), q(place2), "0", "0", "0", "0"))
            if infil_rows:
                for i in range(len(cat_rows)):
                    L.append(line(i + 1, q("宅地%d" % i), *rrl_block(i, cat_rows[i][0], v), "0", "0", "0", "0", "0"))
                    if ge(v, "3.53"):
                        L.append(line("1", *(["0"] * 9)))
    if v is None or float(v) < 3.1:
        up = upstream or []
        L.append(line(len(up)))
        for name, _ in up:
            L.append(line(q(name)))
        if v is not None and ge(v, "2.5"):
            for _, t in up:
                L.append(line(t))
        return L
    # second part
    if river is None:
        L.append(line("2"))
    else:
        L += river
    if not ge(v, "3.3"):
        return L
    if rrl:
        L.append(line(".522", ".7", "7"))
        L.append(line("2"))
        L.append(line("0", "0"))
        L.append(line("10", "1.5"))
        L.append(line("1"))
        L.append(line("0"))
        L += ["0", "0", "0"]
        L.append(line("3"))
        for i in range(3):
            L.append(line(str(10 * (i + 1)), "1.25"))
    if ge(v, "4.5") and kind not in (11, 12, 13):
        tt = twotank if twotank is not None else {"kind": "1", "cases": 1, "rows": 2}
        L.append(line(tt["kind"]))
        L.append(line(tt["cases"]))
        for k in range(tt["cases"]):
            L.append(line("1"))
            for r in range(11):
                L.append(line("9.5", "1", ".3", ".4", ".6", "0", q("槽-%d" % (r + 1)), "0", "0", "0", "0", "0"))
        L.append(line("1", "1.5", "2", "10", "12.5", "0", "0", "0", "0"))
        for k in range(tt["cases"]):
            L.append(line(tt["rows"]))
            for r in range(tt["rows"]):
                L.append(line(str(9 + r), "10", "20"))
        if ge(v, "6.01"):
            L.append(line("1", *(["0"] * 19)))
    if lateral is not None:
        L += lateral
    if ge(v, "4.51"):
        c = {"fuji": "1", "mie": "0", "intensity": "0", "area": "1", "mieuse": "2", "river": "2",
             "riverformula": "3", "peak": "1", "simplestd": "0"}
        c.update(criteria or {})
        fields = [c["fuji"], c["mie"], c["intensity"], "1", "2", c["area"], c["mieuse"], "0", "0", c["river"],
                  "0", "0", "0", "2", c["riverformula"], "0", "0", "0", "0", "0", "0", "2", "0", c["peak"], "0",
                  "1", c["simplestd"], "0", "1", "0", "0", "0", "0", "0", "0", "0"]
        assert len(fields) == 36
        L.append(line(*fields))
        L.append(line("5"))
    return L


def lateral_block(method="2", has_outlets="1", to_channel="1", fmt="1", points=2, second="1", crest="1.25",
                  tables=None, flows=("1.5", "2.5", ".25"), weir="12.5", irregular=None):
    """The lateral-overflow block of a pond: one channel of two sections; `tables` gives the rows
    of a section table (formats 2 and 3) as (level, width, perimeter) functions of the row;
    `irregular` the (name, distance) of single sections of an irregular width."""
    count = len(irregular) if irregular else 2
    L = [line(count, "3", "2", "0", "0"), line("1"), line(method)]
    if method in ("2", "3"):
        L += [line(q("洪水A"), len(flows), "30")] + list(flows)
    L += [line("1", has_outlets, "1", weir, "0", crest, second),
          line("1", "1.1", "0", "0", "0", "0", "0"),
          line("2", "3", ".5", "1", ".5", "1", to_channel, "0", "0", "0"),
          line("0", "0", "0", "0", "0", q(""), q(""), q(""), q(""), q(""))]
    L.append(line(fmt, count, "3", "2" if irregular else "1", "2", "0"))
    if irregular:
        L.append(line("1"))
        for name, dist in irregular:
            L.append(line(q(name), dist, "500", ".03", "1", "10", "1.5", "1.5", "3", "0", "0", "0", "0", "500", "3",
                          "0", "0"))
            L.append(line("0"))
        L.append(line("0", "1.25", "12.25"))
    elif fmt == "1":
        L.append(line("1"))
        for j, name in enumerate(["越流堰下流端", "越流堰上流端"]):
            L.append(line(q(name), str(100 * j), "500", ".03", "3", "10", "1.5", "1.5", "3", "0", "0", "0", "0",
                          "500", "3", "0", "0"))
            L.append(line(str(points)))
            for m in range(points):
                L.append(line(str(m), str(-m)))
        L.append(line("2", "1.25", "12.25"))
    elif fmt in ("2", "3"):
        for j in range(2):
            L.append(line(q("断面%d" % j), str(50 * j), ".03", "400", "0", "0"))
            for row in range(3 if fmt == "3" else 2):
                for n in range(14):
                    L.append(line(tables[row](n) if tables else str(n)))
    L.append(line("2", "9.5"))
    for n in range(3):
        L.append(line(str(9.5 + n).rstrip("0").rstrip("."), str(n * 10)))
    if second == "1":
        for n in range(2):
            L.append(line(str(10 + n), str(n * 5)))
        L.append(line("11.5"))
    return L


# The block values of the catchment rows, in the row line's order: pervious depression area, Dp,
# its fc, pervious area, its direct area, its fc, impervious area, its direct area, its depression
# area, DI. A body from 4.51 on carries the criteria line that makes it a pond of the modified RRL
# method: its two default rows are blocks the method computes, an indirect block of 1.5 ha and a
# direct block of 2.25 ha, the 3.75 ha of the bands. Older bodies and other rows keep placeholders.
def rrl_block(i, area, v):
    if ge(v, "4.51") and (i, area) == (0, "1.5"):
        return [".25", "5", "5", ".5", ".25", "10", "1", ".75", ".25", "2"]
    if ge(v, "4.51") and (i, area) == (1, "2.25"):
        return ["0", "0", "0", ".75", ".75", "10", "1.5", "1.5", "0", "0"]
    return ["1"] * 10


def rrl_rows_body():
    """A current body whose surface-storage table claims 51 rows."""
    lines = body("6.02")
    i = lines.index(line(".522", ".7", "7"))
    return lines[:i + 1] + [line("51")] + [line("0", "0")] * 51 + lines[i + 4:]


def write(name, lines):
    data = "".join(l + "\r\n" for l in lines).encode("cp932")
    with open(name, "wb") as f:
        f.write(data)


def main():
    # A current body with two outlets and two cases, recorded rainfall, river levels typed.
    write("body_602.dat", body("6.02", wave=5, rec=["1.5", "2", ".5"], rd="1.5",
                               outlets=[("1", ".5", ".6", ".6", "0"), ("5", "1", "2", "0", ".1")], cases=2,
                               river=[line("1"), line("1"), line("2", "1"), line("3"), "1.5", "1.75", "2"],
                               criteria={"river": "1"}))
    write("body_602_place0.dat", body("6.02", place2="0"))
    write("body_601.dat", body("6.01"))
    write("body_602_circle.dat", body("6.02", outlets=[("2", "0", ".4", ".6", "0")]))  # a circular orifice
    write("body_452.dat", body("4.52", outlets=[("12", "1", "2", "0", ".1")]))
    write("body_451.dat", body("4.51", outlets=[("12", "1", "2", "0", ".1")],
                               criteria={"mie": "1", "mieuse": "0", "area": "25", "intensity": "3", "simplestd": "-1",
                                         "riverformula": "3"}))
    write("body_440.dat", body("4.4"))
    write("body_352.dat", body("3.52", outlets=[("8", "1", "2", "0", ".1")]))
    write("body_320.dat", body("3.2", outlets=[("7", ".5", "3", "1.5", ".6")],
                               river=[line("1"), line("1"), line("1", "2"),
                                      line("1", "0", "0", "1", "1", q("分"), "1", "24", "0", "1", "0", "120",
                                           "5000", "40", ".75", "1", "0", "0", "0", "0", "0", "0", "0", "0",
                                           "0", ".5", "30", q(""), q(""), q(""), q(""), "0", "0"),
                                      line("1"), line("12.5", ".8"), line("1", "12.5", ".8", "30"),
                                      line(*(["1"] * 14))]))
    write("body_300.dat", body("3.0", upstream=[("上流1.dat", "20"), ("上流2.dat", "30")], old_step="10"))
    write("body_300_step7.dat", body("3.0", old_step="7"))
    write("body_300_step0.dat", body("3.0", old_step="0"))
    write("body_285.dat", body("2.85"))
    write("body_250.dat", body("2.5", upstream=[("上流1.dat", "20")]))
    write("body_240.dat", body("2.4", rec=["1", "2"], upstream=[("上流1.dat", "20")], steps="6"))
    write("body_215.dat", body("2.15"))
    write("body_210.dat", body("2.1"))
    write("body_280_pitch.dat", body("2.8", old_level_pitch=".05"))
    write("body_200.dat", body("2", cases=2, outlets=[("1", ".5", ".6", ".6", "0"), ("2", "0", ".6", ".6", "0")]))
    # refused bodies
    write("refuse_700.dat", body("7"))
    write("refuse_750.dat", body("7.5"))
    write("read_699.dat", body("6.99"))
    write("refuse_zero.dat", body("0"))
    write("refuse_empty.dat", [line(q(""))] + body("6.02")[1:])
    write("refuse_letters.dat", ["abc"] + body("6.02")[1:])
    write("refuse_tag.dat", [line("6.02", q("TA-GEN-X"))] + body("6.02")[1:])
    write("refuse_yokok.dat", [line(q("YOKO-K"))])
    write("refuse_catchment_rows.dat", body("6.02", cat_rows=[("1", ".5")] * 11))
    write("refuse_outlets.dat", body("6.02", outlets=[("1", ".5", ".6", ".6", "0")] * 11))
    write("refuse_cases.dat", body("6.02", cases=6))
    write("refuse_hfv_rows.dat", body("6.02", hfv=[("10", "0", "0")] * 101))
    write("refuse_upstream.dat", body("3.0", upstream=[("u.dat", "1")] * 13))
    write("refuse_twotank_cases.dat", body("6.02", twotank={"kind": "2", "cases": 6, "rows": 1}))
    write("refuse_inflow_rows.dat", body("6.02", twotank={"kind": "2", "cases": 1, "rows": 101}))
    write("refuse_tarvo2_old.dat", body("3.2"))
    write("body_340_kind11.dat", body("3.4", kind=11))
    write("body_602_levels0.dat", body("6.02", river=[line("1"), line("1"), line("2", "1"), line("0")],
                                       criteria={"river": "1"}))
    write("refuse_rrl_rows.dat", rrl_rows_body())
    # Old time steps the step field does not take (an arrival time divisible by them, so they stay).
    write("body_300_step_tenth.dat", body("3.0", old_step=".05"))
    write("body_300_step_huge.dat", body("3.0", old_step="1E+20", arrival="1E+20"))
    # The old exponent n stood for n/1000: 1E+36 becomes a number no Single holds.
    old = body("2.4")
    old[5] = old[5].replace(",.75,", ",1E+36,", 1)
    write("refuse_exponent_overflow.dat", old)
    write("lateral_602.dat", body("6.02", kind=11, lateral=lateral_block(crest="10.5")))
    # A channel from the start section's bed (9.5 m) with its banks at 1:1, the pond below the crest.
    sloped = (lambda n: num(9.5 + 0.5 * n), lambda n: str(10 + n), lambda n: "10" if n == 0 else "1.414214")
    write("lateral_602_table.dat", body("6.02", kind=12, hfv=[("10", "0", "0"), ("11", "5000", "2500"),
                                                              ("12", "10000", "10000")],
                                        lateral=lateral_block(method="1", fmt="3", second="2", crest="10.5",
                                                              tables=sloped)))
    # A channel of irregular width with a section typed at the weir's downstream end (10 m), a
    # flood that goes over the crest into a pond below it.
    write("lateral_602_irregular.dat", body("6.02", kind=11, hfv=[("10", "0", "0"), ("11", "5000", "2500"),
                                                                  ("12", "10000", "10000")],
                                            lateral=lateral_block(crest="10.5", second="2", flows=("6", "12", "3"),
                                                                  weir="35", irregular=[("越流堰下流端", "0"),
                                                                                        ("", "10"),
                                                                                        ("越流堰上流端", "45")])))
    write("lateral_602_fixups.dat", body("6.02", kind=13, lateral=lateral_block(has_outlets="5", to_channel="0")))
    write("refuse_lateral_points.dat", body("6.02", kind=11, lateral=lateral_block(points=51)))
    write("refuse_steps.dat", body("6.02", wave=5, rec=["1"], steps="2000000000"))


if __name__ == "__main__":
    main()
