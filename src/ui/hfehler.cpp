/*
 * Replaces the platform's critical error handler with a dialog that asks whether to ignore, retry
 * or quit. HFehlerUnitInit installs HardwareFehler, keeps the handler it replaced and registers
 * ExitNeu, which puts that handler back when the program exits. HardError reports and clears
 * whether the last critical error was ignored.
 */
#include "ui/hfehler.h"

#include "platform/crt.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "ui/bastool.h"
#include "ui/windows.h"

namespace gub {

bool HardErrorFlag = false;

namespace {

platform::CriticalErrorHandler FehlerAlt = nullptr;

std::string ErrorText(int code) {
  switch (code) {
    case 0:
      return "Gerät ist schreibgeschützt";
    case 1:
      return "Unbekannte Einheit";
    case 2:
      return "Laufwerk/Drucker nicht bereit";
    case 3:
      return "Unbekanntes Kommando";
    case 4:
      return "CRC (bzw. ECC)-Fehler in den Daten";
    case 5:
      return "Falsche Anforderungsblocklänge";
    case 6:
      return "Seek-Fehler";
    case 7:
      return "Unbekanntes Format";
    case 8:
      return "Sektor nicht gefunden";
    case 9:
      return "Kein Papier mehr im Drucker";
    case 10:
      return "Schreibfehler (z.B. Drucker nicht eingeschaltet)";
    case 11:
      return "Lesefehler";
    default:
      return "Fehler " + Strg(code) + ".";
  }
}

}  // namespace

bool HardError() {
  const bool was = HardErrorFlag;
  HardErrorFlag = false;
  return was;
}

platform::CriticalAnswer HardwareFehler(int code, const std::string& /*device*/,
                                        platform::Access /*access*/) {
  // Cleared first so that a flag left by an earlier, unread error does not outlast this one.
  HardErrorFlag = false;
  OpenWindowHeader(10, 8, 70, 16, "KRITISCHER HARDWAREFEHLER");
  platform::GotoXY(1, 1);
  platform::Write(ErrorText(code));
  platform::GotoXY(1, 3);
  platform::Write("<F> Fortsetzen und den Fehler übergehen");
  platform::GotoXY(1, 4);
  platform::Write("<W> Operation wiederholen und weitermachen");
  platform::GotoXY(1, 5);
  platform::Write("<Q> Quit: Programm abbrechen; zurück zu DOS");
  platform::GotoXY(1, 7);
  Beep();
  char answer = 0;
  // Other keys are ignored, and UpChar makes lower case count too.
  while (answer != 'F' && answer != 'W' && answer != 'Q') {
    answer = UpChar(static_cast<char>(platform::ReadKeyboard().ch));
  }
  platform::Write(std::string(1, answer));
  CloseWindow();
  // Quit ends the program with exit code 3 and does not return.
  if (answer == 'Q') platform::Halt(3);
  // Only an ignored error is flagged for HardError; a retry leaves the flag clear.
  HardErrorFlag = answer == 'F';
  return answer == 'F' ? platform::CriticalAnswer::Ignore : platform::CriticalAnswer::Retry;
}

void ExitNeu() { platform::SetCriticalErrorHandler(FehlerAlt); }

void HFehlerUnitInit() {
  FehlerAlt = platform::SetCriticalErrorHandler(HardwareFehler);
  platform::AddExitProc(ExitNeu);
  HardErrorFlag = false;
}

}  // namespace gub
