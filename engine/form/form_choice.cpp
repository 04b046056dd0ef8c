#include "engine/form/form_choice.h"

namespace tavli {

float MoverEquity(const FormNetwork& network, const FormPosition& after) {
  if (const int won = PointsWonByLastMover(after, network.variant); won > 0)
    return static_cast<float>(won);
  return -Equity(network.Evaluate(after));
}

int ChooseFormPosition(const FormNetwork& network, std::span<const FormPosition> after) {
  int best = -1;
  float bestEquity = 0;
  for (int i = 0; i < static_cast<int>(after.size()); ++i) {
    const float equity = MoverEquity(network, after[i]);
    if (best < 0 || equity > bestEquity) {
      best = i;
      bestEquity = equity;
    }
  }
  return best;
}

}  // namespace tavli
