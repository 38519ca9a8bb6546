#pragma once

// Stand-ins for the options dialog and the machine, for tests of the whole
// start (StartProgram): the dialog answers as scripted, the platform plays a
// few frames and ends the game as a player would; both keep the messages
// they were asked to show.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/startup_dialog.h"
#include "platform/headless/headless_platform.h"

namespace zandivar {

// Notes one call ("ShowModal", "Close", ...) for a test that checks the order.
using CallNote = std::function<void(const std::string&)>;

// The options dialog: ShowModal answers the given choices (none: the player
// left it); errors go into messages.
class ScriptedDialog : public StartupDialog {
 public:
  ScriptedDialog(std::optional<StartupChoices> answer, std::vector<std::string>& messages,
                 CallNote note = {})
      : answer_(answer), messages_(messages), note_(std::move(note)) {}
  void Prepare(const GameSettings&, const StartupOffer& offer) override { Offered = offer; }
  std::optional<StartupChoices> ShowModal() override {
    if (note_) note_("ShowModal");
    return answer_;
  }
  void Close() override {
    if (note_) note_("Close");
  }
  void ShowError(const std::string& text) override { messages_.push_back(text); }

  StartupOffer Offered;  // what the dialog was prepared with

 private:
  std::optional<StartupChoices> answer_;
  std::vector<std::string>& messages_;
  CallNote note_;
};

// How the scripted player ends the game.
enum class Ending { Escape, CloseBox };

// A headless machine whose frames take 16 ms and that ends the game after
// the given number of frames (none: never on its own); message boxes go into
// messages.
class StartPlatform : public HeadlessPlatform {
 public:
  StartPlatform(std::vector<std::string>& messages, Ending ending, int frames)
      : messages_(messages), ending_(ending), frames_(frames) {}
  void MessageBox(const std::string& text, const std::string& caption) override {
    messages_.push_back(text);
    HeadlessPlatform::MessageBox(text, caption);
  }
  void Present() override {
    HeadlessPlatform::Present();
    AdvanceClock(16);
    if (++shown_ != frames_) return;
    if (ending_ == Ending::Escape)
      SetKey(kKeyEscape, true);
    else
      RequestClose();
  }
  int FramesShown() const { return shown_; }

 private:
  std::vector<std::string>& messages_;
  Ending ending_;
  int frames_;
  int shown_ = 0;
};

}  // namespace zandivar
