#pragma once
// Key numbers, as scenes and game code name keys (308 is left Alt). They follow
// the common engine numbering: printable keys are their lower-case ASCII code,
// the others count up from 256. The window layer maps its own key codes to
// these; the phone's Back key arrives as Escape.
namespace eng::KeyCode {

constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Pause = 19;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Delete = 127;

// Digits of the main row: '0' to '9'.
constexpr int Alpha0 = 48;
constexpr int Alpha1 = 49;
constexpr int Alpha2 = 50;
constexpr int Alpha3 = 51;
constexpr int Alpha4 = 52;
constexpr int Alpha5 = 53;
constexpr int Alpha6 = 54;
constexpr int Alpha7 = 55;
constexpr int Alpha8 = 56;
constexpr int Alpha9 = 57;

// Letters: 'a' to 'z'.
constexpr int A = 97;
constexpr int B = 98;
constexpr int C = 99;
constexpr int D = 100;
constexpr int E = 101;
constexpr int F = 102;
constexpr int G = 103;
constexpr int H = 104;
constexpr int I = 105;
constexpr int J = 106;
constexpr int K = 107;
constexpr int L = 108;
constexpr int M = 109;
constexpr int N = 110;
constexpr int O = 111;
constexpr int P = 112;
constexpr int Q = 113;
constexpr int R = 114;
constexpr int S = 115;
constexpr int T = 116;
constexpr int U = 117;
constexpr int V = 118;
constexpr int W = 119;
constexpr int X = 120;
constexpr int Y = 121;
constexpr int Z = 122;

constexpr int Keypad0 = 256;  // Keypad1 to Keypad9 follow: 257 to 265
constexpr int KeypadEnter = 271;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
constexpr int Insert = 277;
constexpr int Home = 278;
constexpr int End = 279;
constexpr int PageUp = 280;
constexpr int PageDown = 281;
constexpr int F1 = 282;  // F2 to F12 follow: 283 to 293
constexpr int F12 = 293;
constexpr int RightShift = 303;
constexpr int LeftShift = 304;
constexpr int RightControl = 305;
constexpr int LeftControl = 306;
constexpr int RightAlt = 307;
constexpr int LeftAlt = 308;

}  // namespace eng::KeyCode
