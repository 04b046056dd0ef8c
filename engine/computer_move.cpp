#include "engine/computer_move.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/apply_move.h"
#include "engine/bar_and_bear_off.h"
#include "engine/generation.h"
#include "engine/legal_turn.h"
#include "engine/report_text.h"
#include "engine/scoring.h"
#include "engine/selection.h"

namespace tavli {

namespace {

// The turn as the listing, scoring and selection plan it.
void PlayThePlan(ComputerTurn& turn) {
  GenerateComputerMoves(turn);
  ScoreAllMoves(turn);
  SelectMove(turn);
  PlaySelectedMove(turn);
}

// The plan can leave a die unplayed that the rules want played only on the
// bar, on doubles, when bearing off may begin or go on within the turn, or
// when not every die can be played; elsewhere it always plays both dice.
bool PlanMayMissADie(const GameState& state) {
  if (state.ThrowKind == 2 || state.ComputerBar > 0) return true;
  int outside = 0;
  for (int point = 7; point <= kPoints; ++point) outside += ComputerTop(state, point);
  return outside <= 2 || !EveryDiePlayable(state, state.Die1, state.Die2);
}

int Distance(const Tally& a, const Tally& b) {
  int d = 0;
  for (std::size_t i = 0; i < a.n.size(); ++i) d += std::abs(a.n[i] - b.n[i]);
  return d;
}

// Nothing when the turn from `before` to `after` keeps the rules; otherwise
// the legal play that ends nearest to where the plan would have ended.
std::optional<LegalPlay> LegalPlayInstead(const GameState& before, const GameState& after) {
  // Each step of the plan is legal by itself, so a turn that went the whole
  // throw played every die.
  const int thrown = before.Die1 == before.Die2 ? 4 * before.Die1 : before.Die1 + before.Die2;
  if (ComputerPipCount(before) - ComputerPipCount(after) == thrown) return std::nullopt;
  const Tally planned = TallyOf(after);
  std::optional<LegalPlay> nearest;
  int best = 0;
  for (const LegalPlay& play : ListLegalPlays(before, before.Die1, before.Die2)) {
    const int distance = Distance(play.after, planned);
    if (distance == 0) return std::nullopt;
    if (!nearest || distance < best) {
      nearest = play;
      best = distance;
    }
  }
  return nearest;
}

// The report's last line, the choice, has no line break of its own.
void NoteInTheReport(std::string& report, const LegalPlay& play) {
  if (!report.empty() && report.back() != '\n') AppendReportLine(report);
  AppendPieces(report, "   By The Rules:");
  for (int i = 0; i < play.stepCount; ++i) {
    const LegalStep& step = play.steps[i];
    AppendPieces(report, " ");
    if (step.from == kFromTheBar)
      AppendPieces(report, "bar");
    else
      AppendPieces(report, step.from);
    AppendPieces(report, ">");
    if (step.to == kBorneOff)
      AppendPieces(report, "off");
    else
      AppendPieces(report, step.to);
  }
  AppendReportLine(report);
}

// Lets every call through but the "nothing to play" box, which waits until
// the plan is known to keep the rules.
class HoldingBackNothingToPlay : public EngineHost {
 public:
  explicit HoldingBackNothingToPlay(EngineHost& host) : host_(host) {}
  void AnimateStep(int from, int to) override { host_.AnimateStep(from, to); }
  void HitRemark(bool withLine) override { host_.HitRemark(withLine); }
  void AnnounceComputerWin() override { host_.AnnounceComputerWin(); }
  void ComputerWonGame() override { host_.ComputerWonGame(); }
  void NothingToPlay() override { held = true; }

  bool held = false;

 private:
  EngineHost& host_;
};

// Copies of everything a turn writes, for trying the plan out silently.
struct Rehearsal {
  explicit Rehearsal(const ComputerTurn& turn)
      : state(turn.state),
        table(turn.table),
        rng(turn.rng),
        thinkBar(turn.thinkBar),
        evaluation(turn.evaluation),
        turn{state,           table, rng, quiet, report, thinkBar, evaluation, turn.RandomStyle,
             turn.ChatterRate} {}

  GameState state;
  MoveTable table;
  Random rng;
  QuietHost quiet;
  std::string report;
  ThinkBar thinkBar;
  Evaluation evaluation;
  ComputerTurn turn;
};

void PlayInstead(ComputerTurn& turn, const LegalPlay& play) {
  NoteInTheReport(turn.report, play);
  PlayLegalPlay(turn, play);
}

// On the bar, or bearing off from the start, the plan plays on the board
// before it chooses: the whole plan is tried out first.
void PlayThePlanOnceTried(ComputerTurn& turn) {
  Rehearsal trial(turn);
  PlayThePlan(trial.turn);
  const std::optional<LegalPlay> instead = LegalPlayInstead(turn.state, trial.state);
  if (!instead) return PlayThePlan(turn);
  turn.table = trial.table;
  turn.rng = trial.rng;
  turn.report = trial.report;
  turn.thinkBar = trial.thinkBar;
  turn.evaluation = trial.evaluation;
  PlayInstead(turn, *instead);
}

}  // namespace

// Where the plan may miss a die, it is tried out on copies before the player
// sees any of it, and the nearest legal play takes its place when it breaks
// the rules; so nothing shown is ever taken back. Elsewhere on the board
// nothing moves until the plan has chosen, so only the chosen play is tried.
void PlayComputerMove(ComputerTurn& turn) {
  turn.state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(turn.state));
  if (!PlanMayMissADie(turn.state)) return PlayThePlan(turn);
  if (turn.state.ComputerBar > 0 || turn.state.ComputerBearing == 1)
    return PlayThePlanOnceTried(turn);

  HoldingBackNothingToPlay holding(turn.host);
  ComputerTurn choosing{turn.state,      turn.table,       turn.rng,
                        holding,         turn.report,      turn.thinkBar,
                        turn.evaluation, turn.RandomStyle, turn.ChatterRate};
  GenerateComputerMoves(choosing);
  ScoreAllMoves(choosing);
  SelectMove(choosing);
  Rehearsal trial(turn);
  PlaySelectedMove(trial.turn);
  if (const std::optional<LegalPlay> instead = LegalPlayInstead(turn.state, trial.state))
    return PlayInstead(turn, *instead);
  if (holding.held) turn.host.NothingToPlay();
  PlaySelectedMove(turn);
}

void PlayLegalPlay(ComputerTurn& turn, const LegalPlay& play) {
  for (int i = 0; i < play.stepCount; ++i) {
    const LegalStep& step = play.steps[i];
    if (step.from == kFromTheBar)
      EnterOnPoint(turn, step.to);
    else if (step.to == kBorneOff)
      BearOneOff(turn, step.die);
    else
      PlayStep(turn, step.from, step.to);
  }
  EndIfAllOff(turn);
  turn.state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(turn.state));
}

// Chance among the legal plays, each as likely as any other.
void PlayRandomMove(ComputerTurn& turn) {
  turn.state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(turn.state));
  const std::vector<LegalPlay> plays = ListLegalPlays(turn.state, turn.state.Die1, turn.state.Die2);
  PlayLegalPlay(
      turn, plays[static_cast<std::size_t>(Draw(turn.rng, static_cast<int>(plays.size())) - 1)]);
}

void PlaySelectedMove(ComputerTurn& turn) {
  GameState& state = turn.state;
  MoveTable& table = turn.table;
  if (table.SelectedMove > 0) {
    ApplySelectedMove(turn);
    state.ComputerBearing = static_cast<i16>(ComputerMayBearOff(state));
  }
  // The chosen play brought the last checker home with dice still to play.
  if (state.ComputerBearing == 1 && table.BearOffStage >= 1 && table.BearOffStage <= 3) {
    state.ThrowKind = 1;
    BearOffPlay(turn);
  }
}

}  // namespace tavli
