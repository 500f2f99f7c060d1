/*
 * Turns the finished run records into CSV text, one header line and then one line per record in
 * the order given; an empty list yields the header alone.
 */
#include "run_record.h"

#include <cstdio>

namespace balance {

void WriteCsv(std::ostream& out, const std::vector<RunRecord>& rows) {
  // Columns are matched by position only, so a new field must go at the same place here and in the
  // row below.
  out << "run,map,depth,map_bottom,reached_bottom,hole_depth,digs,digs_allowed,double,boss,"
         "auto_dig,stalled,offer,gold_booked,boss_gold,video_gold,discovery_gold,book_gold,"
         "offline_gold,spent_hole,spent_dig,spent_offline,level_hole,level_dig,level_offline,"
         "videos,gold,run_seconds,game_minutes\n";
  for (const RunRecord& r : rows) {
    char times[64];
    // Fills the last two columns at once, without touching the stream's own precision: 83.456 and
    // 12.5 give 83.46,12.500.
    std::snprintf(times, sizeof times, "%.2f,%.3f", r.runSeconds, r.gameMinutes);
    out << r.run << ',' << r.map << ',' << r.depth << ',' << r.mapBottom << ','
        << int(r.reachedBottom) << ',' << r.holeDepth << ',' << r.digs << ',' << r.digsAllowed
        << ',' << int(r.doubleEarnings) << ',' << int(r.boss) << ',' << int(r.autoDig) << ','
        << int(r.stalled) << ',' << r.offer << ',' << r.goldBooked << ',' << r.bossGold << ',' << r.videoGold << ','
        << r.discoveryGold << ',' << r.bookGold << ',' << r.offlineGold << ',' << r.spent[0]
        << ',' << r.spent[1] << ',' << r.spent[2] << ',' << r.levels[0] << ',' << r.levels[1]
        << ',' << r.levels[2] << ',' << r.videos << ',' << r.gold << ',' << times << '\n';
  }
}

}  // namespace balance
