#!/usr/bin/env python3
"""Writes the hand-made tool records, single-calculation records, probability-rainfall, river-level,
hydrograph and legacy lateral-overflow ("YOKO-K") files of the data-file tests (CP932, CR LF).

Every file is spelled out line by line as its layout lists it. Run from this folder:
python3 make_record_files.py
"""
from make_pond_bodies import line, q, write


def tool_records():
    # Arrival time, Rziha (method 3): two reaches, lengths, heights, basin kinds.
    write("time_method3.$dt", [line(3), line(2, "5.5"), line("120.5"), line(80), line("1.5"), line("2.25"),
                               line(1), line(2)])
    write("time_method4.$dt", [line(4), line(2, 1500, "12.5")])
    write("time_count_over.$dt", [line(1), line(51, 5)] + [line(10)] * 102)
    spill = ["30", "1500", ".5", "2.5", "12", "3", ".5", "1.5", ".6", "150.5", "148", "2"]  # fields 7-18
    write("kouzibaki_103.$dt", [line("1.03", 50, "1.1", 2, 0, "1.3", *spill), line(1)])
    write("kouzibaki_102.$dt", [line("1.02", 50, "1.1", 2, 0, "1.3", *spill)])
    write("kouzibaki_101.$dt", [line("1.01", 50, "1.1", 2, 0, *spill)])
    write("kouzibaki_legacy1.$dt", [line(1, *spill)])
    write("kouzibaki_legacy0.$dt", [line(0, *spill)])


def section_records():
    """The four single-calculation records as the project file carries them (FileTarget 1)."""
    lines = []
    # Simple method, two rows.
    lines.append(line(q("TA-KANBN"), "2.7", q("簡便法の例"), q("事業所"), "12.5", ".8", "5000", "40", ".75",
                      "60", "1.2", "0", 2, 1, 1, "1", "150", ".2", 1, "10"))
    lines += [line(1, ".9", "1.5", "2.5", "10", "20"), line(2, ".5", "0", "0", "0", "0")]
    lines += [line(q("浸透ます"), "1.5", "100", "2.5", "50"), line(q("トレンチ"), "2", "200", "3", "60")]
    lines.append(line(".9", ".3"))
    lines.append(line(2, "1", "2", "3", "60", "100", "200", "300", "10", "20", "30", ".5", ".6", ".7", "1", "1",
                      "1", "1.2", ".3", "2", "4", 1))
    lines.append(line("500", ".6", ".05", "2", "1"))
    # Sediment, two items, three years.
    lines.append(line(q("TA-TAISA"), "2.7", q("堆砂"), q("事業所"), 1, 2, 3, 2))
    lines += [line(q("造成中"), "150"), line(q("完成後"), "15")]
    lines += [line(v) for v in ("1.5", "1", ".5", "2", "2.5", "3")]
    # Infiltration, one test point.
    lines.append(line(q("TA-SINTO"), "2.8", q("浸透"), q("事業所"), 1, 1, 1))
    lines.append(line("2", "30", "1500", "15.5"))
    lines.append(line("1", ".9", ".8", ".7", ".6", ".81", "1.5", "2"))
    lines.append(line(1, "60", 1, 2, "30", "1.2"))
    lines.append(line("300", "1000", ".9", "50", "1500", 30))
    lines.append(line(0, 0, 0, ".123", ".45", 0, 0, 0, 0, 0, 0, 0, 0, q(""), q(""), q("")))
    lines.append(line(".0125"))
    # Probability rainfall, two durations, two years.
    lines.append(line("1.6", q("Rit")))
    lines.append(line(2, 1, 1, 10, 1))
    lines.append(line(2, 2))
    lines += [line(10), line(60)]
    lines += [line(q("H1"), "20.5"), line(q("H2"), "25"), line(q("H1"), "50"), line(q("H2"), "65.5")]
    lines.append(line(1, 1, q("確率"), q("事業所"), "1"))
    lines.append(line("10", "2", "5000", "40", q("3/4")))
    write("sections_all.txt", lines)
    # A simple-method section with more rows than the table holds.
    write("section_simple_over.txt", [line(q("TA-KANBN"), "2.7", q(""), q(""), 0, 0, 0, 0, 0, 0, 0, 0, 21, 1, 1,
                                           0, 0, 0, 1, 0)] + [line(1, 0, 0, 0, 0, 0)] * 21)


def rid_files():
    data = [line(2, 3), line(10), line(60)]
    data += [line(q("S%d" % (50 + j)), "%d.5" % (20 + j)) for j in range(3)]
    data += [line(q("S%d" % (50 + j)), "%d" % (60 + j)) for j in range(3)]
    tail = line(1, 2, q("確率雨量"), q("事業所名"))
    write("rit_16.rid", [line("1.6", q("Rit")), line(3, 2, 2, 5, 1)] + data + [line(tail, "1")])
    write("rit_15.rid", [line("1.5", q("Rit")), line(3, 2, 2, 5, 1)] + data + [tail])
    write("rit_old1.rid", [line(1, 2), line(10), line(q("S50"), "20.5"), line(q("S51"), "21.5"), tail])
    twelve = [line(12, 1)] + [line(d) for d in range(10, 130, 10)]
    twelve += [line(q("S50"), "%d" % (d + 1)) for d in range(12)]
    write("rit_old12.rid", twelve + [tail])
    write("rit_badtag.rid", [line("1.6", q("rit")), line(3, 2, 2, 5, 1)] + data + [line(tail, "1")])
    write("rit_over.rid", [line("1.6", q("Rit")), line(3, 2, 2, 5, 1), line(31, 1)] + [line(10)] * 31)
    write("rit_short.rid", [line("1.6", q("Rit")), line(3, 2, 2, 5, 1), line(2, 3), line(10)])


def river_files():
    write("river_3.dat", [line(q("河川水位")), line(3), line("10.5"), line("10.75"), line("11")])
    write("river_0.dat", [line(q("河川水位")), line(0)])
    write("river_number.dat", [line(12), line(3), line(1), line(2), line(3)])
    write("river_short.dat", [line(q("河川水位")), line(5), line("10.5"), line("11")])
    write("river_over.dat", [line(q("河川水位")), line(500)] + [line(1)] * 500)


def hydrograph_files():
    write("flood_3.hdg", [line(q("洪水A"), 3, 10), line("1.5"), line("2.25"), line(0)])
    write("flood_short.hdg", [line(q("洪水B"), 5, 10), line(1), line(2), line(3)])
    write("flood_negative.hdg", [line(q("洪水C"), -1, 10)])
    write("flood_huge.hdg", [line(q("洪水D"), 2000000000, 10), line(1)])
    write("flood_step5.hdg", [line(q("洪水E"), 2, 5), line(1), line(2)])


def yoko(version, *, method, step, file_steps, form, sections, rows=2, over_sections=None, sets=1, count=None,
         arrival=60):
    """A legacy lateral-overflow file: arrival time 60, one channel set (or sets alike); count is the
    inflow count the file announces (its values are always file_steps)."""
    v101 = float(version) >= 1.01
    max_sections = over_sections or sections
    l = [line(q("YOKO-K")), line(version), line(q("旧横越流池"), q("旧事業所")),
         line(file_steps, 5, 0, max_sections, 3, 0, 7, 8), line(sets),
         line(rows, "1.5", ".8", arrival, step, "2.5", "10.5"), line(method)]
    if method == 1:
        l += [line(".75", ".9"), line(".75", ".5")][:rows]
        l.append(line(5, 1, 100, 120, 1, 1, q("分"), 1, 2, 50, 2, 60, 5000, 40, 1, 600, 5, ".7", 0, 0, 0, 1, 1,
                      1, 3, ".5", 0, 10, q("2005.07.03"), q("23:50"), q("2005.07.04"), q("00:20"), 0, 0))
        l += [line("12.5", q("2005.07.03 extra"), q("23:50:00")), line(20, q("2005.07.04"), q("00:00")),
              line(5, q("2005.07.04"), q("00:10"))]
    else:
        l.append(line(q("洪水A"), file_steps if count is None else count, 0))
        l += [line("%d.5" % k) for k in range(1, file_steps + 1)]
    l += [line(2, 1, 2, ".5"), line(10, 100, 0), line(12, 150, 250)]
    if v101:
        l += [line(2, 1, "12", "3", "400", "5"), line(10, 110, 0), line("12.5", 160, 260)]
        l.append(line(1, "1.2", ".3", ".9", ".5", *range(1, 13)))
        for i in range(rows):
            l.append(line(1, q("住宅地%d" % (i + 1)), *range(1, 11), ".5", ".6", ".7", 8, 9))
        l.append(line(30))
    l += [line(0, 0, 1, "5.5", 0, "11.2", 1), line(1, "1.1", 0, 0, 0, 0, 0)]
    if v101:
        l.append(line(2, 3, ".5", 1, ".4", 1, 0, 0, 0, 0))
    l.append(line(0, 0, 0, 0, 0, q(""), q(""), q(""), q(""), q("")))
    for _ in range(sets):
        l.append(line(form, sections, 3, 1, 0, 0))
        for j in range(1, sections + 1):
            if form == 1:
                l.append(line(q("No.%d" % j), 100 * (j - 1), 500, ".03", 1, 5, ".5", ".5", "3.%d" % j, 0, 0, 0, 0,
                              "7.5", 0, 0, 0))
            else:
                l.append(line(q("No.%d" % j), 100 * (j - 1), ".035", "7.5", 0, 0))
                for row in range(3 if form == 3 else 2):
                    l += [line("%d.%d" % (row + 1, v)) for v in range(14)]
        if form == 1:
            l.append(line(20, 0, "15.5"))
        l += [line(10, 0), line(11, 5), line(12, 20)]
    return l


def legacy_files():
    write("yoko_100_rain.dat", yoko("1", method=1, step=10, file_steps=12, form=1, sections=2))
    write("yoko_101_inflow.dat", yoko("1.01", method=2, step=10, file_steps=12, form=3, sections=3, rows=1))
    write("yoko_101_step7.dat", yoko("1.01", method=2, step=7, file_steps=3, form=2, sections=1, rows=1))
    write("yoko_sections_over.dat", yoko("1.01", method=2, step=10, file_steps=2, form=1, sections=1, rows=1,
                                         over_sections=300))
    write("yoko_step0.dat", yoko("1.01", method=2, step=10, file_steps=2, form=1, sections=1, rows=1)[:5] +
          [line(1, "1.5", ".8", 0, 10, "2.5", "10.5")])
    # Imports whose arrays must be sized for everything the body writes.
    write("yoko_inflow_count_over.dat", yoko("1.01", method=2, step=60, file_steps=3, form=1, sections=1, rows=1,
                                             count=10))
    write("yoko_two_sets.dat", yoko("1.01", method=2, step=10, file_steps=2, form=1, sections=2, rows=1, sets=2))
    write("yoko_step_huge.dat", yoko("1.01", method=2, step="1E+20", file_steps=2, form=1, sections=1, rows=1,
                                     arrival="1E+20"))


def main():
    tool_records()
    section_records()
    rid_files()
    river_files()
    hydrograph_files()
    legacy_files()


if __name__ == "__main__":
    main()
