#!/usr/bin/env python3
"""Reads the rows of several runs of the benchmarks (one tab-separated file per run: id,
measure, value, anchor, ratio, goal, met) and prints, per row, the run with the median figure,
its value followed by how many runs were made and the range of that figure over them.

The figure is the ratio where the row has one (the anchor is measured in the same run, so the
ratio is what the goal speaks of), otherwise the number that starts the value."""
import re
import sys

NUMBER = re.compile(r"\s*([0-9][0-9,]*(?:\.[0-9]+)?)\s*([^\s,;()]*)")


def leading(text):
    match = NUMBER.match(text or "")
    if not match:
        return None
    return float(match.group(1).replace(",", "")), match.group(2)


def main(paths):
    rows = {}
    order = []
    for path in paths:
        with open(path, encoding="utf-8") as file:
            for line in file:
                fields = line.rstrip("\n").split("\t")
                fields += [""] * (7 - len(fields))
                if fields[0] not in rows:
                    rows[fields[0]] = []
                    order.append(fields[0])
                rows[fields[0]].append(fields)
    for key in order:
        runs = rows[key]
        figures = []
        for fields in runs:
            figure = leading(fields[4]) or leading(fields[2])
            figures.append(figure)
        known = [(figure[0], index) for index, figure in enumerate(figures) if figure]
        if len(runs) == 1 or not known:
            print("\t".join(runs[-1]))
            continue
        known.sort()
        median_index = known[(len(known) - 1) // 2][1]
        chosen = list(runs[median_index])
        unit = figures[median_index][1]
        low, high = known[0][0], known[-1][0]
        digits = 2 if unit == "×" else (1 if high < 100 else 0)
        chosen[2] += " (median of %d runs; %s–%s%s%s)" % (
            len(runs), f"{low:.{digits}f}", f"{high:.{digits}f}",
            "" if unit == "×" else " ", unit)
        print("\t".join(chosen))


if __name__ == "__main__":
    main(sys.argv[1:])
