# Reads the JSON results of the benchmark programs (jq -rs) and prints the figures that the game promises, each beside
# its limit, as a Markdown table. A figure whose benchmarks did not run is left out.
[.[].benchmarks[]] as $runs

# The run of that benchmark, with any arguments that follow the name. Of a benchmark that repeats, the repetition that
# took the least CPU time: on a busy machine the others measure the neighbours too.
| def run($name):
    [$runs[] | select(.run_type != "aggregate" and (.name == $name or (.name | startswith($name + "/"))))]
    | if length == 0 then null else min_by(.cpu_time) end;
def scale: {"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[.time_unit];
def wall_ms: .real_time * scale;
def cpu_ms: .cpu_time * scale;
def round($digits): (. * pow(10; $digits) | round) / pow(10; $digits);
def times: if . < 0.1 then "\(round(4))x" else "\(round(2))x" end;
def ms: if . < 1 then "\(. * 1000 | round(1)) us" else "\(round(1)) ms" end;
# The bytes that a leak in every round would have left at the least: the heap's smallest block, 32 bytes, each time.
def leaked_by_rounds: 32 * .iterations;
# The CPU time of a frame is always that of the main thread alone: the driver's rasteriser threads and the local
# server are left out, and show in the frames a second, which are of wall time.
# A drawn frame against the bare program that draws the same triangles, pixels, shadow map and anti-aliasing pass
# straight through GL, frame by frame in turns: frames a second of wall time, the main thread's CPU ms a frame, and how
# many times as long as the bare program's a frame takes, beside the bare program's frames a second and main thread CPU
# ms. Both draw the passes in the forms that the quality draws on the renderer: on a software one, the smaller shadow
# map and the quick filter that the level allows.
def drawn:
  "\(.frames | round(1)) (\(.cpu_ms | ms)); \(.against_bare | times) the bare program (\(.bare_frames | round(1)); \(.bare_cpu_ms | ms))";
# The cost of `$many` against `$few`, by CPU time.
def ratio($many; $few): (run($many) | cpu_ms) / (run($few) | cpu_ms);

# The figure, when all the benchmarks that it needs have run.
def figure(what; needs; measure; limit; holds):
  if all(needs[]; run(.) != null) then
    {what: what, measure: (measure | tostring), limit: limit, holds: holds}
  else empty end;

[
  figure("Frame with 100,000 idle nodes against 1,000";
    ["FrameWithIdleNodes/1000", "FrameWithIdleNodes/100000"];
    ratio("FrameWithIdleNodes/100000"; "FrameWithIdleNodes/1000") | times; "at most 1.5x";
    ratio("FrameWithIdleNodes/100000"; "FrameWithIdleNodes/1000") <= 1.5),
  figure("Allocations in a steady frame"; ["FrameWithIdleNodes/100000"];
    run("FrameWithIdleNodes/100000").allocations; "0"; run("FrameWithIdleNodes/100000").allocations == 0),
  figure("Unchanged window of 200 controls: draw calls, layouts, meshes, allocations";
    ["UnchangedWindowOf200Controls"];
    run("UnchangedWindowOf200Controls") | "\(.draw_calls), \(.layouts), \(.meshes), \(.allocations)";
    "at most 20, 0, 0, 0";
    run("UnchangedWindowOf200Controls") | .draw_calls <= 20 and .layouts == 0 and .meshes == 0 and .allocations == 0),
  figure("Moving one tip of 300 against rebuilding them all"; ["MoveOneTipOf300", "RebuildAll300Tips"];
    ratio("MoveOneTipOf300"; "RebuildAll300Tips") | times; "at most 0.05x";
    ratio("MoveOneTipOf300"; "RebuildAll300Tips") <= 0.05),
  figure("500 houses of 10 kinds, with shadows: draw calls"; ["HousesOfTenKinds"];
    run("HousesOfTenKinds").draw_calls; "at most 60"; run("HousesOfTenKinds").draw_calls <= 60),
  figure("Moving 200 agents against the bare crowd"; ["WalkAgents", "WalkBareCrowd"];
    ratio("WalkAgents"; "WalkBareCrowd") | times; "at most 1.5x"; ratio("WalkAgents"; "WalkBareCrowd") <= 1.5),
  figure("2,000 walking figures against 200"; ["WalkingFigures/200", "WalkingFigures/2000"];
    ratio("WalkingFigures/2000"; "WalkingFigures/200") | times; "at most 13x";
    ratio("WalkingFigures/2000"; "WalkingFigures/200") <= 13),
  figure("The village at 1136x640: frames a second (main thread CPU ms a frame); against the bare program (its frames a second; its main thread CPU ms)"; ["DrawVillage"];
    run("DrawVillage") | drawn; "at least 30"; run("DrawVillage").frames >= 30),
  figure("Loading a 10,000-row table against parsing its text"; ["TableLoad", "TableTextParsedByNlohmann"];
    ratio("TableLoad"; "TableTextParsedByNlohmann") | times; "at most 1x";
    ratio("TableLoad"; "TableTextParsedByNlohmann") <= 1),
  (("SmallPush", "BuildingPush") as $push
    | figure("100,000 pushes (\($push)) against a bare socket";
        ["PushesThroughTheClient<\($push)>", "PushesFromABareSocket<\($push)>"];
        ratio("PushesThroughTheClient<\($push)>"; "PushesFromABareSocket<\($push)>") | times; "at most 3x";
        ratio("PushesThroughTheClient<\($push)>"; "PushesFromABareSocket<\($push)>") <= 3)),
  figure("A tick of 2,000 characters against 200"; ["TickSimulation/200", "TickSimulation/2000"];
    ratio("TickSimulation/2000"; "TickSimulation/200") | times; "at most 12x";
    ratio("TickSimulation/2000"; "TickSimulation/200") <= 12),
  figure("Allocations in an idle tick of 2,000"; ["TickSimulation/2000"];
    run("TickSimulation/2000").allocations; "0"; run("TickSimulation/2000").allocations == 0),
  (("through_all_nodes", "running_leaf_goes_on") as $kind
    | figure("2,000 characters on a 60-node tree against 200 (\($kind))";
        ["StepTrees/\($kind)/200", "StepTrees/\($kind)/2000"];
        ratio("StepTrees/\($kind)/2000"; "StepTrees/\($kind)/200") | times; "at most 12x";
        ratio("StepTrees/\($kind)/2000"; "StepTrees/\($kind)/200") <= 12)),
  figure("Allocations when the running leaf goes on"; ["StepTrees/running_leaf_goes_on/2000"];
    run("StepTrees/running_leaf_goes_on/2000").allocations; "0";
    run("StepTrees/running_leaf_goes_on/2000").allocations == 0),
  figure("Filling the store, 3,000 buildings and 2,000 adventurers against a tenth";
    ["FillPlayerStore/300/200", "FillPlayerStore/3000/2000"];
    ratio("FillPlayerStore/3000/2000"; "FillPlayerStore/300/200") | times; "at most 12x";
    ratio("FillPlayerStore/3000/2000"; "FillPlayerStore/300/200") <= 12),
  figure("Scrolling a grid of 10,000 entries against 100";
    ["ScrollARecyclingGrid/100", "ScrollARecyclingGrid/10000"];
    ratio("ScrollARecyclingGrid/10000"; "ScrollARecyclingGrid/100") | times; "at most 1.2x";
    ratio("ScrollARecyclingGrid/10000"; "ScrollARecyclingGrid/100") <= 1.2),
  figure("1,000 avatars made and destroyed: more nodes, more bytes"; ["AvatarsLeaveNothingBehind"];
    run("AvatarsLeaveNothingBehind") | "\(.more_nodes), \(.more_bytes)"; "0, under 32 a round";
    run("AvatarsLeaveNothingBehind") | .more_nodes == 0 and .more_bytes < leaked_by_rounds),
  figure("1,000 openings and closings of a window: more nodes, more bytes"; ["OpenAndCloseAWindow"];
    run("OpenAndCloseAWindow") | "\(.more_nodes), \(.more_bytes)"; "0, under 32 a round";
    run("OpenAndCloseAWindow") | .more_nodes == 0 and .more_bytes < leaked_by_rounds),
  figure("A castle of 300 buildings ready, from cold"; ["LoadAndFillCastle/300"];
    run("LoadAndFillCastle/300") | wall_ms | ms; "at most 3300 ms"; (run("LoadAndFillCastle/300") | wall_ms) <= 3300),
  figure("A frame of 200 adventurers and 300 buildings, drawing aside: main thread CPU ms"; ["LiveCastle/200/300"];
    run("LiveCastle/200/300") | cpu_ms | ms; "at most 4.2 ms"; (run("LiveCastle/200/300") | cpu_ms) <= 1000 / 30 / 8),
  figure("The same with 2,000 adventurers against 200 (main thread CPU ms a frame of 2,000)";
    ["LiveCastle/200/300", "LiveCastle/2000/300"];
    "\(ratio("LiveCastle/2000/300"; "LiveCastle/200/300") | times) (\(run("LiveCastle/2000/300") | cpu_ms | ms))";
    "at most 15x (62.5 ms)";
    ratio("LiveCastle/2000/300"; "LiveCastle/200/300") <= 15 and
      (run("LiveCastle/2000/300") | cpu_ms) <= 15 * 1000 / 30 / 8),
  (def per_head(measure): ((run("CrowdMemoryOf2000") | measure) - (run("CrowdMemoryOf200") | measure)) / 1800;
    figure("An adventurer never drawn, 2,000 against 200 in processes of their own: peak memory (heap) a head";
      ["CrowdMemoryOf200", "CrowdMemoryOf2000"];
      "\(per_head(.peak_MB) | round(3)) MB (\(per_head(.heap_MB) | round(3)) MB)"; "at most 0.1 MB";
      per_head(.peak_MB) <= 0.1)),
  ((["200", "1000"], ["2000", "1000"], ["10000", "300"], ["10000", "1000"]) as [$people, $buildings]
    | ("LiveCrowd\($people)x\($buildings)") as $name
    | figure("A frame of \($people) adventurers and \($buildings) buildings, drawing aside: main thread CPU ms, peak memory";
        [$name]; run($name) | "\(cpu_ms | ms), \(.peak_MB | round) MB (\(.people) people, \(.buildings) buildings)";
        "none"; true)),
  ((["200", "300", 30], ["2000", "300", 15], ["200", "1000", null], ["2000", "1000", null], ["10000", "1000", null])
    as [$people, $buildings, $least]
    | ("DrawCrowd\($people)x\($buildings)") as $name
    | figure("\($people) adventurers and \($buildings) buildings about the town at 1136x640: frames a second (main thread CPU ms a frame); against the bare program (its frames a second; its main thread CPU ms); draw calls, peak memory";
        [$name];
        run($name) | "\(drawn); \(.draw_calls), \(.peak_MB | round) MB (\(.people) people, \(.buildings) buildings)";
        if $least then "at least \($least)" else "none" end;
        $least == null or run($name).frames >= $least)),
  (("first_view", "zoomed_out") as $view
    | ("DrawStarterCastle/\($view)") as $name
    | ({first_view: 60, zoomed_out: 30}[$view]) as $least
    | figure("The starter castle at 1136x640, \({first_view: "from the first view", zoomed_out: "zoomed out as far as it goes"}[$view]): frames a second (main thread CPU ms a frame); against the bare program (its frames a second; its main thread CPU ms)"; [$name];
        run($name) | drawn; "at least \($least); at most 1.4x";
        run($name) | .frames >= $least and .against_bare <= 1.4),
      figure("The same: draw calls, peak memory"; [$name];
        run($name) | "\(.draw_calls), \(.peak_MB | round) MB"; "at most 300, 350 MB";
        run($name) | .draw_calls <= 300 and .peak_MB <= 350)),
  (("33", "50") as $distance
    | figure("The crowded castle of 300 buildings (no people or windows) at 1136x640, from \($distance) m: frames a second (main thread CPU ms a frame); against the bare program (its frames a second; its main thread CPU ms)";
        ["DrawFullCastle/300/\($distance)"];
        run("DrawFullCastle/300/\($distance)") | drawn; "at least 30";
        run("DrawFullCastle/300/\($distance)").frames >= 30)),
  figure("The same: draw calls, peak memory"; ["DrawFullCastle/300/33"];
    run("DrawFullCastle/300/33") | "\(.draw_calls), \(.peak_MB | round) MB"; "at most 300, 350 MB";
    run("DrawFullCastle/300/33") | .draw_calls <= 300 and .peak_MB <= 350),
  figure("The roster of 2,000 adventurers scrolling at 1136x640: frames a second (main thread CPU ms a frame); against the bare program (its frames a second; its main thread CPU ms)";
    ["ScrollTheRoster/people:2000/scrolling:1"];
    run("ScrollTheRoster/people:2000/scrolling:1") | "\(drawn) (\(.listed) listed)"; "at least 30";
    run("ScrollTheRoster/people:2000/scrolling:1").frames >= 30),
  figure("The same held still, the castle of 2,000 living behind it: frames a second (main thread CPU ms a frame); against the bare program (its frames a second; its main thread CPU ms)";
    ["ScrollTheRoster/people:2000/scrolling:0"];
    run("ScrollTheRoster/people:2000/scrolling:0") | drawn; "none"; true),
  # The fight's frame in all bounds what the fight costs: it holds the whole castle's life beside the fight. What it
  # costs more than the same castle at peace, whose 20 fighters walk about instead, says what the fight itself adds.
  (def fighting: run("CommissionFight/fighting:1") | cpu_ms;
    def more_a_frame: fighting - (run("CommissionFight/fighting:0") | cpu_ms);
    figure("A commission fight of 20 against 20, drawing aside: main thread CPU ms of its frame, with the castle's life, and the share of the 1/30 s frame (more than the same castle at peace; fighters against monsters at its start)";
      ["CommissionFight/fighting:0", "CommissionFight/fighting:1"];
      run("CommissionFight/fighting:1")
      | "\(fighting | ms), \(fighting * 30 / 1000 * 100 | round(1))% (\(more_a_frame | ms) more; \(.fighters_at_start) against \(.monsters_at_start))";
      "at most 8.3 ms, 25%"; fighting <= 1000 / 30 / 4)),
  figure("The guard's welcome, a cutscene of the story, at 1136x640 on the software renderer: frames a second (main thread CPU ms a frame); against the bare program (its frames a second; its main thread CPU ms)";
    ["PlayACutscene"];
    run("PlayACutscene") | "\(drawn) (\(.label))"; "at least 30"; run("PlayACutscene").frames >= 30),
  figure("The chat window after 10,000 messages, one more every third frame, at 1136x640: frames a second (main thread CPU ms a frame); against the bare program (its frames a second; its main thread CPU ms); messages held of those sent";
    ["ChatOfManyMessages/10000"];
    run("ChatOfManyMessages/10000") | "\(drawn); \(.held) of \(.sent)"; "at least 30";
    run("ChatOfManyMessages/10000").frames >= 30),
  figure("Eight game hours, 50 trips to the beach, 20 visits and 20 cutscenes: heap, then resident memory, against the 10th minute (MB at the 10th minute and at the end)";
    ["LongPlay/8"];
    run("LongPlay/8")
    | "\(.heap_growth_pct | round(1))%, \(.rss_growth_pct | round(1))% (heap \(.heap_MB_at_10_min | round(1)) to \(.heap_MB_end | round(1)), resident \(.rss_MB_at_10_min | round(1)) to \(.rss_MB_end | round(1)); \(.trips) trips, \(.visits) visits, \(.cutscenes) cutscenes)";
    "at most 5%, 5%";
    run("LongPlay/8") | .heap_growth_pct <= 5 and .rss_growth_pct <= 5 and .visits == 20 and .cutscenes == 20)
]
| "| Figure | Measured | Limit | Holds |",
  "|---|---|---|---|",
  (.[] | "| \(.what) | \(.measure) | \(.limit) | \(if .limit == "none" then "-" elif .holds then "yes" else "NO" end) |")
