#!/usr/bin/env python3
"""Writes the hand-made project and pond files of the project-file tests (CP932, CR LF).

Header, stage counts and trailer are spelled out line by line; the pond bodies come from the
body builder beside this script. Run from this folder: python3 make_project_files.py
"""
from make_pond_bodies import body, line, q, write


def presence(positions):
    return [line(1 if p in positions else 0) for p in range(1, 11)]


def stage_layout(positions):
    """Presence, position-of-index and index-at-position lines of one stage."""
    index_at = {p: i + 1 for i, p in enumerate(positions)}
    return (presence(positions) + [line(p) for p in positions] +
            [line(index_at.get(p, 0)) for p in range(1, 11)])


def pond_line(kind, flood, name, inflow="1.5", discharge=".75", infil="0", minutes="10"):
    return line(kind, q(flood), q(name), inflow, discharge, infil, minutes)


SUMMARY = line("120.5", "30", "55.25", "2", "1")


def main():
    b320 = body("3.2", outlets=[("7", ".5", "3", "1.5", ".6")])  # one outlet: m = 1
    # Two stages, two upstream ponds at positions 4 and 6 and the final pond at 5, version 3.2.
    trailer = stage_layout([4, 6])
    trailer += [pond_line(2, "洪水1", "C:\\old\\pond11.dat"), line(1, "120", 1), line(1), line(21)]
    trailer += [pond_line(2, "洪水2", "pond12.dat"), line(2, "90", 1), line(2), line(1)]
    trailer += stage_layout([5])
    trailer += [pond_line(4, "", "C:\\old\\final.dat", "3", "1.25", ".5", "0"), line(1, "0", 1), line(1),
                line(12)]
    trailer += [SUMMARY]
    head = [line(2, q("全データ"), 2, 1, 10)]
    write("project_320.trv", head + [line(2)] + b320 + b320 + [line(1)] + b320 + trailer)
    # The same network as the network editor places it: the upstream ponds at positions 5 and 6.
    centred = stage_layout([5, 6]) + trailer[len(stage_layout([4, 6])):]
    write("project_centred.trv", head + [line(2)] + b320 + b320 + [line(1)] + b320 + centred)

    # A count or position that the network cannot hold.
    bad = list(trailer)
    bad[10] = line(11)  # position of stage 1's first pond
    write("project_position_over.trv", head + [line(2)] + b320 + b320 + [line(1)] + b320 + bad)
    write("project_stages_over.trv", [line(11, q("全データ"), 1, 1, 10), line(1)] + b320)
    write("project_columns_over.trv", [line(1, q("全データ"), 11, 1, 10), line(1)] + b320)
    write("project_count_over.trv", [line(1, q("全データ"), 1, 1, 10), line(2)] + b320 + b320)
    write("project_short.trv", head + [line(2)] + b320 + b320 + [line(1)] + b320 + trailer[:30])

    # Hand-over off: stage 1 is given by hydrograph files beside the project.
    # Ponds without a body have no outlets: only the combined item line follows.
    ho = stage_layout([4, 6]) + [pond_line(1, "", "C:\\old\\h1.hdg"), line(1, "0", 1), line(1),
                                 pond_line(1, "", "h2.hdg"), line(1, "0", 1), line(1)]
    ho += stage_layout([5]) + [pond_line(4, "", "final.dat"), line(1, "0", 1), line(1), line(1), SUMMARY]
    write("project_handover.trm", [line(2, q("全データ"), 2, 2, 10), line(2), line(1)] + b320 + ho)
    write("h1.hdg", [line(q("洪水1"), 3, 10), ".5", "1.5", "2.25"])
    write("h2.hdg", [line(q("洪水2"), 2, 5), "3"])  # announces two values, holds one

    # Version 3.0: one pond body, then the upstream count and the pond lines of the old trailer.
    b300 = body("3.0", upstream=[("上流1.dat", "20"), ("上流2.dat", "30")], old_step="10")
    old = [line(3), pond_line(4, "", "C:\\w\\final.trv"), pond_line(2, "f1", "C:\\w\\u1.dat"),
           pond_line(2, "f2", "u2.dat"), pond_line(2, "f3", "u3.dat"), SUMMARY]
    write("project_300.trv", [line(1, q("全データ"), 1, 1, 10), line(1)] + b300 + old)
    write("project_300_over.trv", [line(1, q("全データ"), 1, 1, 10), line(1)] + b300 + [line(11)])

    # Version 2.85: no trailer; the upstream list of the body gives the network.
    b285 = body("2.85", upstream=[("C:\\w\\up1.trv", "20"), ("up2", "30")])
    write("project_285.trv", [line(1, q("全データ"), 1, 1, 10), line(1)] + b285)

    # A pond file, and refused ones.
    write("pond_602.dat", [line(1, q("個データ"), 5)] + body("6.02"))
    write("project_700.trv", [line(1, q("全データ"), 1, 1, 10), line(1)] + body("7"))
    write("project_zero.trv", [line(0, q("全データ"), 1, 1, 10)])
    write("project_tag.trv", [line(1, q("全データ"), 1, 1, 10), line(1), line("6.02", q("TA-GEN-X"))] +
          body("6.02")[1:])
    # The oldest files have no header: the pond body is the whole file.
    write("project_210.dat", body("2.1"))
    write("table.csv", ["a,b,c"])

    # Steps no step field takes, in the header of a hand-over project whose first stage has no
    # hydrograph file (so the step reaches the step search at once), and in a hydrograph file.
    def handover(step, names=("", "")):
        t = stage_layout([4, 6]) + [pond_line(1, "", names[0]), line(1, "0", 1), line(1),
                                    pond_line(1, "", names[1]), line(1, "0", 1), line(1)]
        t += stage_layout([5]) + [pond_line(4, "", "final.dat"), line(1, "0", 1), line(1), line(1), SUMMARY]
        return [line(2, q("全データ"), 2, 2, step), line(2), line(1)] + b320 + t
    write("project_step_1e20.trm", handover("1E+20"))
    write("project_step_3e9.trm", handover("3E+9"))
    write("project_step_99999999.trm", handover("99999999"))
    write("project_step_tenth.trm", handover(".05"))
    write("project_hdg_step.trm", handover("10", names=("hstep.hdg", "")))
    write("hstep.hdg", [line(q("洪水1"), 3, "1E+20"), ".5", "1.5", "2.25"])
    write("pond_step_huge.dat", [line(1, q("個データ"), "1E+20")] + body("6.02"))
    # A stage count far beyond any whole number a count can take, and projects without a pond.
    write("project_stages_1e19.trv", [line("1E+19", q("全データ"))])
    write("project_no_ponds.trv", [line(1, q("全データ"), 1, 1, 10), line(0)])
    write("project_blank_count.trv", [line(1, q("全データ"), 1, 1, 10), ""] + b320)
    # Hydrograph-output items never set: written as 0, read back as 0 and 0.
    unset = list(trailer)
    unset[-2] = line(0)
    write("project_items_unset.trv", head + [line(2)] + b320 + b320 + [line(1)] + b320 + unset)


if __name__ == "__main__":
    main()
