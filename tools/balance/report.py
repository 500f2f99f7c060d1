#!/usr/bin/env python3
"""The balance report: reads the CSVs that `balance` wrote into DIR and writes the charts
(PNG) and DIR/report.html that gathers them.

    python3 tools/balance/report.py DIR
"""

import csv
import html
import os
import statistics
import sys

try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
except ImportError:
    sys.exit("report.py: matplotlib is missing (Debian: python3-matplotlib; scripts/setup installs it)")

MAPS = 7
SOURCES = [
    ("finds", "finds dug"),
    ("boss", "boss levels"),
    ("video", "multiply videos"),
    ("discovery", "first finds"),
    ("book", "collection book"),
    ("offline", "offline earnings"),
]


def read_csv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def ints(row, *keys):
    return [int(row[k]) for k in keys]


def quantile(values, q):
    """The q-quantile of sorted-able values, by linear interpolation."""
    v = sorted(values)
    if not v:
        return None
    pos = (len(v) - 1) * q
    lo = int(pos)
    hi = min(lo + 1, len(v) - 1)
    return v[lo] + (v[hi] - v[lo]) * (pos - lo)


def load(out):
    games_file = os.path.join(out, "games.csv")
    if not os.path.exists(games_file):
        sys.exit(f"report.py: {games_file} is missing: run balance first")
    games = read_csv(games_file)
    by_policy = {}
    for g in games:
        path = os.path.join(out, g["policy"], "game-%04d.csv" % int(g["game"]))
        try:
            runs = read_csv(path)
        except OSError as e:
            sys.exit(f"report.py: cannot read {path}: {e}")
        by_policy.setdefault(g["policy"], []).append((g, runs))
    if not by_policy:
        sys.exit(f"report.py: {games_file} lists no games")
    return by_policy


def bottoms(runs):
    """For each map, the (run number, play minutes) at which a game first reached its bottom."""
    out = {}
    for r in runs:
        m = int(r["map"])
        if int(r["reached_bottom"]) and m not in out:
            out[m] = (int(r["run"]), float(r["game_minutes"]))
    return out


def income(r):
    booked, boss, video = ints(r, "gold_booked", "boss_gold", "video_gold")
    return {
        "finds": max(0, booked - boss - video),
        "boss": boss,
        "video": video,
        "discovery": int(r["discovery_gold"]),
        "book": int(r["book_gold"]),
        "offline": int(r["offline_gold"]),
    }


def summarise(by_policy):
    summary = {}
    for policy, games in by_policy.items():
        s = {"games": len(games), "maps": {}, "sources": {k: 0 for k, _ in SOURCES},
             "stalls": [0] * MAPS, "runs_on": [0] * MAPS, "spent": [0, 0, 0], "offers": [0, 0, 0],
             "errors": sum(1 for g, _ in games if g["error"])}
        reached = [bottoms(runs) for _, runs in games]
        for m in range(MAPS):
            hits = [b[m] for b in reached if m in b]
            s["maps"][m] = {
                "reached": len(hits),
                "runs": [h[0] for h in hits],
                "minutes": [h[1] for h in hits],
            }
        for _, runs in games:
            for r in runs:
                m = int(r["map"])
                s["runs_on"][m] += 1
                s["stalls"][m] += int(r["stalled"])
                if int(r["offer"]) >= 0:
                    s["offers"][int(r["offer"])] += 1
                for k, v in income(r).items():
                    s["sources"][k] += v
                for i, k in enumerate(("spent_hole", "spent_dig", "spent_offline")):
                    s["spent"][i] += int(r[k])
        summary[policy] = s
    return summary


def spread(values, fmt="{:.0f}"):
    if not values:
        return "–"
    return (fmt + " [" + fmt + "–" + fmt + "]").format(
        statistics.median(values), quantile(values, 0.1), quantile(values, 0.9))


def chart_map_times(out, summary, key, ylabel, filename, title):
    fig, ax = plt.subplots(figsize=(9, 5))
    for policy, s in summary.items():
        xs, med, lo, hi = [], [], [], []
        for m in range(MAPS):
            v = s["maps"][m][key]
            if not v:
                continue
            xs.append(m)
            med.append(statistics.median(v))
            lo.append(quantile(v, 0.1))
            hi.append(quantile(v, 0.9))
        if xs:
            line, = ax.plot(xs, med, marker="o", label=policy)
            ax.fill_between(xs, lo, hi, color=line.get_color(), alpha=0.12)
    ax.set_xlabel("map (its bottom reached)")
    ax.set_ylabel(ylabel)
    ax.set_xticks(range(MAPS))
    ax.set_title(title)
    ax.grid(alpha=0.3)
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, filename), dpi=100)
    plt.close(fig)


def chart_gold_curve(out, by_policy):
    fig, ax = plt.subplots(figsize=(9, 5))
    for policy, games in by_policy.items():
        curves = []
        for _, runs in games:
            total, curve = 0, []
            for r in runs:
                total += sum(income(r).values())
                curve.append(total)
            curves.append(curve)
        longest = max((len(c) for c in curves), default=0)
        xs, med = [], []
        for i in range(longest):
            # Only runs that at least half the games played: the tail of a few long games is noise.
            v = [c[i] for c in curves if len(c) > i]
            if len(v) * 2 < len(curves):
                break
            xs.append(i + 1)
            med.append(statistics.median(v))
        if xs:
            ax.plot(xs, med, label=policy)
    ax.set_xlabel("run")
    ax.set_ylabel("gold earned since the fresh game (median)")
    ax.set_yscale("log")
    ax.set_title("Gold curve")
    ax.grid(alpha=0.3, which="both")
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "gold_curve.png"), dpi=100)
    plt.close(fig)


def chart_sources(out, summary):
    fig, ax = plt.subplots(figsize=(11, 5))
    policies = list(summary)
    bottom = [0.0] * len(policies)
    for key, label in SOURCES:
        shares = []
        for p in policies:
            total = sum(summary[p]["sources"].values()) or 1
            shares.append(100.0 * summary[p]["sources"][key] / total)
        ax.bar(policies, shares, bottom=bottom, label=label)
        bottom = [b + s for b, s in zip(bottom, shares)]
    ax.set_ylabel("share of all gold earned (%)")
    ax.set_title("Income by source")
    ax.legend(fontsize=8, loc="upper left", bbox_to_anchor=(1.0, 1.0))
    plt.setp(ax.get_xticklabels(), rotation=30, ha="right", fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "income_sources.png"), dpi=100)
    plt.close(fig)


def chart_stalls(out, summary):
    fig, ax = plt.subplots(figsize=(9, 5))
    width = 0.8 / max(1, len(summary))
    for i, (policy, s) in enumerate(summary.items()):
        xs = [m + (i - len(summary) / 2) * width + width / 2 for m in range(MAPS)]
        share = [100.0 * s["stalls"][m] / s["runs_on"][m] if s["runs_on"][m] else 0 for m in range(MAPS)]
        ax.bar(xs, share, width=width, label=policy)
    ax.set_xlabel("map")
    ax.set_ylabel("runs begun with nothing to buy (%)")
    ax.set_xticks(range(MAPS))
    ax.set_title("Where players stall")
    ax.grid(alpha=0.3, axis="y")
    ax.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "stalls.png"), dpi=100)
    plt.close(fig)


def table(headers, rows):
    h = "".join(f"<th>{html.escape(x)}</th>" for x in headers)
    body = "".join("<tr>" + "".join(f"<td>{html.escape(str(c))}</td>" for c in r) + "</tr>" for r in rows)
    return f"<table><tr>{h}</tr>{body}</table>"


def write_html(out, summary):
    policies = list(summary)
    runs_rows, minutes_rows = [], []
    for m in range(MAPS):
        runs_rows.append([f"map {m}"] + [
            f"{spread(summary[p]['maps'][m]['runs'])} ({summary[p]['maps'][m]['reached']}/{summary[p]['games']})"
            for p in policies])
        minutes_rows.append([f"map {m}"] + [spread(summary[p]["maps"][m]["minutes"], "{:.1f}") for p in policies])
    source_rows = []
    for key, label in SOURCES:
        row = [label]
        for p in policies:
            total = sum(summary[p]["sources"].values()) or 1
            row.append(f"{100.0 * summary[p]['sources'][key] / total:.1f} %")
        source_rows.append(row)
    stall_rows = []
    for m in range(MAPS):
        row = [f"map {m}"]
        for p in policies:
            s = summary[p]
            row.append(f"{s['stalls'][m]} of {s['runs_on'][m]}" if s["runs_on"][m] else "–")
        stall_rows.append(row)
    offer_rows = []
    for i, name in enumerate(("opening hole", "digs per run", "offline income")):
        row = [name]
        for p in policies:
            s = summary[p]
            runs = sum(s["runs_on"]) or 1
            row.append(f"{100.0 * s['offers'][i] / runs:.1f} %")
        offer_rows.append(row)
    spent_rows = []
    for i, name in enumerate(("opening hole", "digs per run", "offline income")):
        row = [name]
        for p in policies:
            total = sum(summary[p]["spent"]) or 1
            row.append(f"{100.0 * summary[p]['spent'][i] / total:.1f} %")
        spent_rows.append(row)
    errors = sum(s["errors"] for s in summary.values())
    games = ", ".join(f"{p}: {summary[p]['games']}" for p in policies)
    page = f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Drelmoor balance report</title>
<style>body{{font-family:sans-serif;margin:2em;max-width:1100px}}table{{border-collapse:collapse;margin:1em 0}}
td,th{{border:1px solid #bbb;padding:3px 8px;font-size:13px}}th{{background:#eee}}img{{max-width:100%}}</style>
</head><body>
<h1>Drelmoor balance report</h1>
<p>Games per policy: {html.escape(games)}. Games that did not play to their end: {errors}.
Figures are the median with the 10th to 90th percentile in brackets, over the games that reached
that point (how many of them, in parentheses).</p>
<h2>Runs to reach the bottom of each map</h2>
<p>Counted from the fresh game.</p>
{table(["map"] + policies, runs_rows)}
<img src="runs_per_map.png" alt="runs to reach each map's bottom">
<h2>Play minutes to reach the bottom of each map</h2>
<p>Game time from the fresh game: digging, screens and videos; absences are not counted.</p>
{table(["map"] + policies, minutes_rows)}
<img src="minutes_per_map.png" alt="minutes to reach each map's bottom">
<h2>Gold curve</h2>
<img src="gold_curve.png" alt="gold earned by run">
<h2>Income by source</h2>
{table(["source"] + policies, source_rows)}
<img src="income_sources.png" alt="share of income by source">
<h2>Where players stall</h2>
<p>Runs begun on a start screen where nothing the player buys could be paid (an upgrade whose
price hides behind a free-upgrade video counts as nothing to buy for a player who watches none).</p>
{table(["map"] + policies, stall_rows)}
<img src="stalls.png" alt="stalled runs by map">
<h2>Upgrades behind a video offer</h2>
<p>Runs begun with an upgrade's price hidden behind a free-upgrade video offer.</p>
{table(["upgrade"] + policies, offer_rows)}
<h2>Gold spent by upgrade</h2>
{table(["upgrade"] + policies, spent_rows)}
</body></html>
"""
    with open(os.path.join(out, "report.html"), "w") as f:
        f.write(page)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: report.py DIR")
    out = sys.argv[1]
    by_policy = load(out)
    summary = summarise(by_policy)
    chart_map_times(out, summary, "runs", "runs from the fresh game", "runs_per_map.png",
                    "Runs to reach the bottom of each map (median, 10th-90th percentile)")
    chart_map_times(out, summary, "minutes", "play minutes from the fresh game", "minutes_per_map.png",
                    "Play minutes to reach the bottom of each map (median, 10th-90th percentile)")
    chart_gold_curve(out, by_policy)
    chart_sources(out, summary)
    chart_stalls(out, summary)
    write_html(out, summary)


if __name__ == "__main__":
    main()
