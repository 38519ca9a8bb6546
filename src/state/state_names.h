/*
 * Gives each GameState text one named constant, so that the code that sets a state and the code
 * that tests it share one spelling. GameState is a std::string, so a comparison with these
 * constants goes by content, letter for letter.
 */
#pragma once

// The texts of GameState. Drawing, picking and motion compare GameState with
// exactly these texts.
namespace zandivar {

inline constexpr char kStateDummyInitialDelay[] = "DUMMY INITIAL DELAY";
inline constexpr char kStatePaused[] = "PAUSED";
inline constexpr char kStateBriscolaCard[] = "BRISCOLA CARD";
inline constexpr char kStateBriscolaCardUnder[] = "BRISCOLA CARD UNDER";
inline constexpr char kStateDealingTalon[] = "DEALING TALON";
inline constexpr char kStateDealingCards[] = "DEALING CARDS";
inline constexpr char kStateAnnounceContract[] = "ANNOUNCE CONTRACT";
inline constexpr char kStateSelectDiscard[] = "SELECT DISCARD";
inline constexpr char kStateRefillCards[] = "REFILL CARDS";
inline constexpr char kStateNormalPlay[] = "NORMAL PLAY";
// This text begins with the whole of kStateGettingCards, as kStateBriscolaCardUnder does with
// kStateBriscolaCard. Only a comparison of the full text tells them apart.
inline constexpr char kStateGathering[] = "WE ARE GETTING CARDS - GOTHERING";
inline constexpr char kStateGettingCards[] = "WE ARE GETTING CARDS";
inline constexpr char kStateGatherHand[] = "GOTHER AROUND FIRST CARD";
inline constexpr char kStateSpreadHand[] = "SPREAD AHEAD FIRST CARD";
inline constexpr char kStateEndOfMatch[] = "END OF MATCH";

}  // namespace zandivar
