#pragma once
// The player's progress and settings: one process-wide record that the game
// reads and writes by name, loaded once by Init and written back by Save.
// Store failures are never reported: writes are swallowed, reads give 0 or "".
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/persistence/CompressorTree.h"

// A component type that scenes may carry; all its state is class-wide.
class StoredData : public eng::Behaviour {
 public:
  static inline int32_t tutorial = 0;              // tutorial step; 0 = not started
  static inline int32_t uid = 0;                   // random player identifier; 0 = none drawn yet
  static inline int32_t uidServer = 0;             // game server identifier, from CryptedUidServer
  static inline std::string villageName;           // "ENTER YOUR NAME" while none is chosen
  static inline int32_t maxLevel = 0;              // highest campaign level unlocked
  static inline int32_t numeroPerso = 0;           // village-mode unit number
  static inline int32_t numeroBatiment = 0;        // village-mode building number
  static inline int32_t sound = 0;                 // sound effects: 1 on, 0 off
  static inline int32_t music = 0;                 // music: 1 on, 0 off
  static inline int32_t review = 0;                // 1 once the menu asked for a review
  static inline int32_t kickstarter = 0;           // 1 once the menu showed the promotion
  static inline float timeplayed = 0;              // seconds spent in matches, in total
  static inline float timePlayedAds = 0;           // match seconds since the last video ad
  static inline std::string version = "20200825";  // version text sent to the servers
  static inline bool debug = false;                // developer mode, from the hidden buttons
  // The code tree of encode, decode and decodeToInt; built by Init.
  static inline std::unique_ptr<Compressor::CompressorTree> compress;
  static inline bool init = true;                    // true until Init has run
  static inline std::optional<std::string> localid;  // local identifier for the game server
  static inline std::string CryptedUidServer;        // uidServer as a text of '0' and '1'

  // Loads the record from the store; only the first call does anything. Also
  // registers Save to run when the process exits.
  static void Init();
  // Writes the stored fields (not "villageName" or "uidVillage") and flushes.
  static void Save();

  static void setData(const std::string& key, int32_t value);
  static int32_t getData(const std::string& key);
  static void setDataS(const std::string& key, const std::string& value);
  static std::string getDataS(const std::string& key);

  // Text to a text of '0' and '1'; throws std::invalid_argument for a
  // character outside the code table's alphabet.
  static std::string encode(const std::string& text);
  // Any character other than '1' reads as a 0 bit.
  static std::string decode(const std::string& bits);
  // The decoded text as a decimal int32 with an optional sign; 0 otherwise.
  static int32_t decodeToInt(const std::string& bits);

  // Stores CryptedUidServer under "uidVillage", flushes, and sets uidServer from it.
  static void SaveGameData();
  // Stores numeroPerso and numeroBatiment and flushes.
  static void SaveVillage();

 private:
  static float getFloat(const std::string& key);
  static void setFloat(const std::string& key, float value);
  static void flush();
  static int32_t drawUid();
  static const Compressor::CompressorTree& tree();
};
