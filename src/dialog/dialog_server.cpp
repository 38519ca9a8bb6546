/*
 * Plays the child's side of a fixed exchange over the socket: the mode and any prepared values
 * come in, one kind byte goes out (N, R, X or S, the last two with more data), and each error box
 * shown is then acknowledged with K.
 */
#include "dialog/dialog_server.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "dialog/dialog_wire.h"

namespace zandivar {

void ServeDialog(int game, const std::function<std::unique_ptr<StartupDialog>()>& makeDialog) {
  char mode = 0;
  char prepared = 0;
  GameSettings initial;
  StartupOffer offer;
  // The prepared byte follows only mode M; for a box alone it stays 0, so no settings are read.
  if (!ReceiveAll(game, &mode, 1) || (mode == 'M' && !ReceiveAll(game, &prepared, 1)) ||
      (prepared && !ReceivePrepared(game, initial, offer)))
    _exit(1);
  std::unique_ptr<StartupDialog> dialog = makeDialog();
  if (!dialog) {
    SendAll(game, "N", 1);
    _exit(0);
  }
  if (mode != 'M') {
    SendAll(game, "R", 1);
  } else {
    bool statisticsReset = false;
    if (prepared) {
      // The statistics live in the game: the reset is sent with the answer.
      offer.ResetStatistics = [&statisticsReset] { statisticsReset = true; };
      dialog->Prepare(initial, offer);
    }
    const std::optional<StartupChoices> choices = dialog->ShowModal();
    if (!choices) {
      const char reset = statisticsReset ? 1 : 0;
      SendAll(game, "X", 1);
      SendAll(game, &reset, 1);
    } else {
      // Resume first, then the reset: ShowModal reads them in this order, before the settings.
      const char flags[2] = {choices->ResumeMatch ? '\1' : '\0', statisticsReset ? '\1' : '\0'};
      SendAll(game, "S", 1);
      SendAll(game, flags, sizeof flags);
      SendText(game, SettingsText(choices->Settings));
    }
  }
  // C from Close, or the socket's end, leaves the loop.
  for (char command = 0; ReceiveAll(game, &command, 1) && command == 'E';) {
    std::string text;
    if (!ReceiveText(game, text)) break;
    dialog->ShowError(text);
    SendAll(game, "K", 1);
  }
  // Closed, or the game went away: off the screen first.
  dialog->Close();
  SendAll(game, "K", 1);
  _exit(0);
}

}  // namespace zandivar
