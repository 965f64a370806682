/*
 * Builds the input dialog of the current command from a compile-time table of fields and combos.
 * construitDialogueCommande reuses or creates the dialog, resets it, copies the fields of the
 * command's row, adjusts a few special commands, then fills the first combo and the length-unit
 * combo. Prototype commands leave that path early and take their fields from the figure's
 * prototype instead. Slots have fixed roles: 0 is the first combo, 1 to nombreChamps are the
 * fields, and the next one is the second combo. In the lists the current choice comes first, and a
 * redefinition keeps field texts already in the dialog.
 */
#include "flatfig/langage/FXdialoguesCommandes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "commun/baseProc.h"
#include "flatfig/catalogues/FxNumero.h"
#include "flatfig/langage/FXformesMath.h"
#include "flatfig/langage/FXservicesExpression.h"
#include "flatfig/modele/FXconstructions.h"
#include "flatfig/modele/FXcreObj.h"
#include "flatfig/modele/FXprototype.h"
#include "flatfig/modele/FXtype.h"

namespace flatfig {

using namespace commun;
namespace {

// The command table: one row per command that has fields or combos.
using namespace commun::tableDialogues;
// Short names for the field flags of the table. champsDeLaTable turns H into a call to
// marqueDernierChamp and X into expressionPermise = 1; a field may carry both, as in row 126.
constexpr std::uint8_t H = champDessus, X = champExpression;

// Recurring groups: the points of an image command, the decimals and name of a display.
constexpr TchampCommande pointsDepart = C(4096, 80, 1, H), imagesPoints = C(4097, 80, 0, H);
// Named once because tableCoherente recognises the name field of a display by comparing its prompt
// with nomAffichage.invite.
constexpr TchampCommande decimales = C(10054, 10, 97), nomAffichage = C(10053, 4, 0);
// nomCommande plays the same part for command objects: its prompt must close the rows listed in
// objetsCommandes, since the proposed name is written into the last field.
constexpr TchampCommande nomCommande = C(10073, 4, 0), touche = C(10058, 7, 100);

// The character after the command number selects the first combo: '-' none, '.' frames, '/' length
// units, '0' angle units, and '1' to '4' settings handled case by case in
// construitDialogueCommande. Rows stay in increasing command order, with gaps such as 77 to 88; a
// command without a row gets a dialog without fields. A new row must also agree with the lists
// below, or the build stops.
constexpr TligneDialogue table[] = {
    L(1, '-', {C(10071, 8, 21), C(4023, 4, 0)}),
    L(2, '.', {C(4023, 4, 0)}),
    L(3, '-', {C(4024, 8, 10), C(4023, 4, 0)}),
    L(4, '-', {C(10043, 8, 11), C(4023, 4, 0)}),
    L(5, '-', {C(4054, 8, 12), C(4023, 4, 0)}),
    L(6, '-', {C(4028, 4, 3), C(4023, 4, 0)}),
    L(7, '-', {C(4045, 4, 4), C(4023, 4, 0)}),
    L(8, '-', {C(10071, 8, 21), C(4021, 80, 98), C(4023, 4, 0)}, U),
    L(9, '/', {C(4040, 8, 11), C(4041, 80, 98), C(4023, 4, 0)}),
    L(10, '-', {C(4084, 8, 12), C(4085, 8, 12), C(4086, 4, 0)}),
    L(11, '-', {C(4054, 8, 12), C(4028, 4, 3), C(4087, 8, 0)}),
    L(12, '-', {C(4054, 8, 12), C(4028, 4, 3), C(4089, 4, 1), C(4088, 4, 0)}),
    L(13, '-', {C(4090, 4, 3), C(4091, 4, 3), C(4087, 8, 0)}),
    L(14, '-', {C(4090, 4, 3), C(4091, 4, 3), C(4089, 4, 1), C(4088, 4, 0)}),
    L(15, '-', {C(4024, 8, 10), C(4025, 4, 0)}),
    L(16, '-', {C(4026, 12, 1), C(10035, 4, 0)}),
    L(17, '-', {C(4026, 12, 1), C(10036, 4, 0)}),
    L(18, '-', {C(4026, 12, 1), C(10037, 4, 0)}),
    L(19, '-', {C(4026, 12, 1), C(10038, 4, 0)}),
    L(20, '-', {C(4028, 4, 3), C(4027, 4, 0)}),
    L(21, '-', {C(4033, 80, 98, H), C(4035, 4, 0)}, {.u = true, .consigne = 4002}),
    L(22, '-', {C(10044, 80, 100, H), C(10045, 80, 98), C(10039, 80, 98), touche, nomCommande}, U),
    L(23, '.',
      {C(10077, 1, 97, 0, "t"), C(4048, 80, 98, H), C(4049, 80, 98, H), C(10015, 80, 98), C(4119, 80, 98, 0, "300"),
       C(4046, 4, 0)},
      {.u = true, .courant = 2}),
    L(24, '-', {C(4098, 80, 98, H), pointsDepart, imagesPoints}, U),
    L(25, '-', {C(4099, 8, 12), pointsDepart, imagesPoints}),
    L(26, '-', {C(4100, 4, 1), pointsDepart, imagesPoints}),
    L(27, '-', {C(4027, 4, 1), C(4068, 80, 98), pointsDepart, imagesPoints}, U),
    L(28, '-', {C(4027, 4, 1), C(4069, 4, 1), C(4070, 4, 1), pointsDepart, imagesPoints}),
    L(29, '-', {C(4083, 4, 14), pointsDepart, imagesPoints}),
    L(30, '-', {C(10016, 80, 1, H)}),
    L(31, '-', {C(4067, 12, 1), C(4102, 4, 0)}),
    L(32, '-', {C(4094, 8, 12), C(4031, 4, 14), C(4095, 4, 0)}),
    L(33, '-', {C(10018, 80, 1, H)}),
    L(34, '-', {C(10017, 80, 1, H)}),
    L(35, '-', {C(4026, 12, 1), C(4028, 4, 0)}),
    L(36, '-', {C(4026, 12, 1), C(4028, 4, 0)}),
    L(37, '-', {C(10013, 4, 9), C(10014, 4, 1), C(4119, 80, 98, 0, "300"), C(4046, 4, 0)}, U),
    L(38, '-', {C(4059, 80, 98, H), C(4060, 4, 0)}, U),
    L(39, '-', {C(4062, 8, 12), C(4061, 4, 0)}),
    L(40, '-', {C(4027, 4, 1), C(4061, 4, 0)}),
    L(41, '-', {C(4027, 4, 1), C(4068, 80, 98), C(4071, 4, 0)}, U),
    L(42, '-', {C(4027, 4, 1), C(4069, 4, 1), C(4070, 4, 1), C(4071, 4, 0)}),
    L(43, '-', {C(4074, 4, 14), C(4075, 4, 14), C(4076, 4, 0)}),
    L(44, '-', {C(10015, 80, 98), C(4057, 4, 0)}, U),
    L(45, '-', {C(10015, 80, 98), C(4057, 4, 0)}, U),
    L(46, '/', {C(4028, 4, 3), C(4093, 4, 0)}),
    L(47, '/', {C(4026, 12, 1), C(4107, 4, 0)}),
    L(48, '/', {C(4023, 4, 1), C(4054, 8, 12), C(4109, 4, 0)}),
    L(49, '-', {C(4023, 4, 1), C(10012, 8, 21, H), C(4110, 4, 0)}),
    L(50, '0', {C(4067, 12, 1), C(4111, 4, 0)}),
    L(51, '.', {C(4059, 80, 98), C(4110, 4, 0)}, U),
    L(52, '.', {C(4059, 80, 98), C(4113, 4, 0)}, U),
    L(53, '-', {C(10033, 80, 98, H), C(10032, 4, 0)}, U),
    L(54, '-', {C(10030, 1, 97), C(10031, 80, 98, H), C(4118, 4, 0)}, U),
    L(55, '-',
      {C(4037, 4, 1), C(10009, 80, 98), C(10010, 80, 98), C(4133, 48, 98), C(4134, 48, 98), C(4052, 4, 0)}, U),
    L(56, '-', {C(10049, 80, 98), C(10050, 4, 0)}, U),
    L(57, '-', {C(10051, 80, 98), C(10052, 9, 0, X)}, U),
    L(58, '.', {C(4021, 80, 98), C(4022, 80, 98), C(10052, 9, 0, X)}, U),
    L(59, '-', {C(10034, 4, 15), decimales, nomAffichage}),
    L(60, '.', {C(4023, 4, 1), decimales, nomAffichage}),
    L(61, '-', {C(10055, 40, 0), C(10056, 40, 0), C(10057, 40, 0), touche, nomCommande}, {.consigne = 4001}),
    L(62, '-', {C(10059, 80, 51, H), touche, nomCommande}, {.consigne = 4001}),
    L(63, '-', {C(10059, 80, 51, H), touche, nomCommande}, {.consigne = 4001}),
    L(64, '-', {C(10065, 80, 18, H), C(4034, 7, 100), nomCommande}, {.consigne = 4001}),
    L(65, '-', {C(10066, 80, 75, H), C(10019, 80, 98, H), touche, nomCommande}, {.consigne = 4001}),
    L(66, '-', {C(10064, 80, 105, H), C(4036, 7, 100), nomCommande}, {.consigne = 4001}),
    L(67, '-', {C(10060, 80, 104, H), touche, nomCommande}, {.consigne = 4001}),
    L(68, '-', {C(4057, 4, 74), C(10020, 80, 98, H)}),
    L(69, '-', {C(4023, 4, 73), C(10067, 4, 1)}),
    L(70, '.', {C(4023, 4, 73), C(4021, 40, 98, H), C(4022, 40, 98, H)}),
    L(71, '-', {C(4101, 4, 1), C(10049, 80, 98), C(4050, 80, 98), C(4054, 4, 0)}, U),
    L(72, '-', {C(10065, 80, 18, H), C(4034, 7, 100), nomCommande}, {.consigne = 4003}),
    L(73, '-', {C(10068, 4, 75, H), touche, nomCommande}),
    L(74, '-', {C(4057, 4, 0)}),
    L(75, '-', {C(4057, 4, 0)}),
    L(76, '-', {touche, nomCommande}),
    L(89, '-', {C(4135, 4, 7), C(10063, 80, 106, H)}, {.consigne = 4001}),
    L(90, '-', {C(10061, 80, 20, H), C(10062, 80, 0, H)}, {.consigne = 4001}),
    L(91, '-', {C(10069, 10, 99)}),
    L(95, '-', {C(4080, 40, 97, H), C(4077, 80, 0, H), C(4078, 9, 0), C(4079, 120, 0, H)}),
    L(100, '-', {C(4058, 8, 97)}),
    L(101, '-', {C(4063, 80, 98), C(4064, 80, 98, H), C(4105, 1, 0)}, U),
    L(102, '-', {C(4063, 80, 98), C(4072, 80, 98), C(4064, 80, 98, H), C(4105, 1, 0)}, U),
    L(103, '-', {C(4063, 80, 98), C(4072, 80, 98), C(4073, 80, 98), C(4064, 80, 98, H), C(4105, 1, 0)}, U),
    L(104, '-', {C(4038, 4, 1), C(4039, 4, 1), C(4060, 4, 0)}),
    L(105, '-', {C(4038, 4, 1), C(4039, 4, 1), pointsDepart, imagesPoints}),
    L(113, '/', {C(4024, 8, 10), decimales, nomAffichage}),
    L(115, '1', {C(10070, 40, 98)}, {.consigne = 4000}),
    L(124, '3', {C(10042, 4, 97)}),
    L(125, '-', {C(4081, 8, 1), C(4054, 4, 0)}),
    L(126, '-', {C(10023, 80, 0, H | X), nomAffichage}),
    L(127, '-', {C(10024, 80, 98, H), C(10021, 80, 98), C(10025, 80, 98), C(10026, 80, 98), touche, nomCommande},
      {.consigne = 4004}),
    L(129, '-', {C(4105, 4, 22), C(10027, 4, 0)}),
    L(130, '-', {C(4037, 4, 1), C(10028, 4, 1), C(10043, 4, 0)}),
    L(131, '.', {C(4047, 80, 98, H), C(10015, 80, 98), C(4119, 80, 98, 0, "300"), C(4046, 4, 0)}, U),
    L(132, '-', {C(4053, 40, 0)}),
    L(133, '-', {C(4135, 4, 7), C(4023, 4, 0)}),
    L(134, '.', {C(4021, 80, 98), C(4022, 80, 98), C(4023, 4, 0)}, U),
    L(135, '0', {C(4028, 4, 3), C(4129, 80, 98), C(4023, 4, 0)}, U),
    L(136, '-', {C(4082, 8, 12), pointsDepart, imagesPoints}),
    L(137, '0', {C(4027, 4, 1), C(4065, 80, 98), pointsDepart, imagesPoints}, U),
    L(138, '-', {C(4027, 4, 1), C(4067, 12, 1), pointsDepart, imagesPoints}),
    L(139, '0', {C(4027, 4, 1), C(4065, 80, 98), C(4068, 80, 98), pointsDepart, imagesPoints}, U),
    L(140, '-', {C(4027, 4, 1), C(4069, 4, 1), C(4070, 4, 1), pointsDepart, imagesPoints}),
    L(141, '-', {C(4101, 4, 1), C(4103, 8, 12), C(4054, 4, 0)}),
    L(142, '-', {C(4101, 4, 1), C(4104, 8, 12), C(4054, 4, 0)}),
    L(143, '-', {C(4024, 8, 10), C(4210, 4, 0)}),
    L(144, '.', {C(4101, 4, 1), C(4213, 80, 98, H), C(4054, 4, 0)}, U),
    L(145, '.', {C(4108, 80, 98), C(4054, 4, 0)}, {.u = true, .consigne = 4005}),
    L(146, '/', {C(4027, 4, 1), C(4030, 80, 98, H), C(4028, 4, 0)}),
    L(147, '-', {C(4027, 4, 1), C(4029, 4, 1), C(4028, 4, 0)}),
    L(148, '-', {C(4027, 4, 1), C(4128, 8, 12), C(4028, 4, 0)}),
    L(149, '-', {C(4032, 8, 10), C(4028, 4, 0)}),
    L(150, '-', {C(4126, 4, 3), C(4031, 4, 14), C(4127, 4, 0)}),
    L(151, '-', {C(4037, 4, 1), C(4044, 4, 1), C(4045, 4, 0)}, {.consigne = 4016}),
    L(152, '-', {C(4028, 4, 3), C(4037, 4, 1), C(4044, 4, 1), C(4045, 4, 0)}, {.consigne = 4016}),
    L(153, '-', {C(4027, 4, 1), C(4037, 4, 1), C(4044, 4, 1), C(4045, 4, 0)}, {.consigne = 4016}),
    L(154, '.', {C(4118, 4, 83), C(10015, 80, 98), C(4328, 80, 98, 0, "300"), C(4046, 4, 0)},
      {.u = true, .note = 4017}),
    L(155, '-', {C(4114, 80, 1, H), C(4115, 4, 0)}),
    L(156, '-', {C(4117, 80, 98), C(4027, 4, 1), C(4116, 4, 1), C(4115, 4, 0)}, U),
    L(157, '-', {C(4139, 8, 10), C(4140, 4, 0)}),
    L(158, '.', {C(4141, 80, 98), C(4142, 80, 98), C(4143, 80, 98), C(10076, 80, 98), C(4140, 4, 0)}, U),
    L(159, '0', {C(4027, 4, 1), C(4065, 80, 98), C(4066, 4, 0)}, U),
    L(160, '-', {C(4027, 4, 1), C(4067, 12, 1), C(4066, 4, 0)}),
    L(161, '0', {C(4027, 4, 1), C(4065, 80, 98), C(4068, 80, 98), C(4309, 4, 0)}, U),
    L(162, '-', {C(4027, 4, 1), C(4069, 4, 1), C(4070, 4, 1), C(4309, 4, 0)}),
    L(163, '/', {C(4024, 8, 10), C(4092, 4, 0)}),
    L(164, '.', {C(4054, 8, 12), C(4249, 4, 0)}),
    L(165, '/', {C(10009, 80, 98), C(10010, 80, 98), C(10011, 4, 0)}),
    L(166, '0', {C(10009, 80, 98), C(10010, 80, 98), C(4112, 4, 0)}, U),
    L(167, '.', {C(4023, 4, 1), C(4110, 4, 0)}),
    L(168, '.', {C(4023, 4, 1), C(4113, 4, 0)}),
    L(169, '-', {C(4130, 8, 10), C(4131, 4, 0)}),
    L(170, '.', {C(4054, 8, 12), decimales, nomAffichage}),
    L(171, '.', {C(4054, 8, 12), decimales, nomAffichage}),
    L(172, '-', {C(4023, 4, 1), C(4068, 80, 98), touche, nomCommande}),
    L(173, '2', {C(4054, 8, 12), C(4023, 4, 1), C(4137, 4, 0)}),
    L(174, '.', {C(4138, 80, 98), C(4137, 4, 0)}, {.u = true, .consigne = 4014}),
    L(175, '.',
      {C(4218, 1, 97, 0, "t"), C(4132, 80, 98, H), C(10015, 80, 98), C(4119, 80, 98, 0, "300"), C(4046, 4, 0)},
      {.u = true, .consigne = 4015, .courant = 2}),
    L(176, '-', {C(4082, 8, 12), C(4321, 8, 12), pointsDepart, imagesPoints}),
    L(177, '.', {C(4105, 4, 115), C(4306, 80, 98), C(4214, 4, 0)}, U),
    L(180, '/', {C(4026, 12, 1), decimales, nomAffichage}),
    L(181, '0', {C(4067, 12, 1), decimales, nomAffichage}),
    L(182, '-', {C(10029, 8, 1), C(4024, 4, 0)}),
    L(183, '-', {C(4120, 80, 98, H), C(4023, 4, 0)}),
    L(184, '-', {C(4120, 80, 98, H), C(10052, 9, 0)}),
    L(185, '-', {C(4023, 4, 1), C(4121, 4, 0)}),
    L(186, '-', {C(4059, 80, 98), C(4121, 4, 0)}),
    L(187, '-', {C(4122, 80, 98, H), C(4123, 4, 0)}),
    L(188, '-', {C(10030, 1, 97), C(10031, 80, 98, H), C(4118, 4, 0)}),
    L(189, '-', {C(4063, 80, 98), C(4072, 80, 98), C(4064, 80, 98, H), C(4105, 1, 0)}),
    L(190, '-', {C(4063, 80, 98), C(4072, 80, 98), C(4073, 80, 98), C(4064, 80, 98, H), C(4105, 1, 0)}),
    L(216, '-', {C(10001, 1, 97), C(10002, 1, 97), C(10031, 80, 98, H), C(4118, 4, 0)}, U),
    L(217, '-', {C(10001, 1, 97), C(10002, 1, 97), C(10003, 1, 97), C(10031, 80, 98, H), C(4118, 4, 0)}, U),
    L(301, '4', {C(10042, 4, 97)}),
};

// The first-combo lists of step order: a later list wins over an earlier one.
constexpr std::uint16_t avecReperes[] = {2,   23,  51,  52,  58,  60,  70,  131, 134, 144, 145,
                                         154, 158, 164, 167, 168, 170, 171, 174, 175, 177};
// No command stands in two of the three first-combo lists, so the order of the tests in
// sorteSelonListes decides nothing until an entry is added twice.
constexpr std::uint16_t avecUnitesAngle[] = {50, 135, 137, 139, 159, 161, 166, 181};
constexpr std::uint16_t avecUnitesLongueur[] = {9, 46, 47, 48, 113, 146, 163, 165, 180};
// Must match the U flag of the rows in both directions. The same list is also searched with an
// object's construction number in listeDesUnitesLongueur, so construction and command numbers have
// to stay aligned here.
constexpr std::uint16_t avecSecondeUnite[] = {8,   21,  22,  23,  24,  27,  37,  38,  41,  44,  45,  51,
                                              52,  53,  54,  55,  56,  57,  58,  71,  101, 102, 103, 131,
                                              134, 135, 137, 139, 144, 145, 154, 156, 158, 159, 161, 166,
                                              174, 175, 177, 216, 217};
// Displays end with their decimals and name, command objects with their
// name: a default name is proposed for that last field.
constexpr std::uint16_t affichages[] = {59, 60, 113, 126, 170, 171, 180, 181};
// A command belongs either here or in affichages: champsDeLaTable tests affichages first and would
// propose an "Af" name for a command present in both.
constexpr std::uint16_t objetsCommandes[] = {22, 61, 62, 63, 64, 65, 66, 67, 72, 73, 76, 127, 172};

// Derives the combo character from the lists, so that tableCoherente can compare it with the one
// written in the row. Command 23 gives '.', 50 gives '0', 9 gives '/', and 21, which is in none of
// the three, gives '-'.
constexpr char sorteSelonListes(int commande) {
    char sorte = '-';
    // Numbers from 256 up are not looked up and get '-'; row 301 still passes the table check
    // because its '4' counts as a setting.
    if (commande >= 256) return sorte;
    if (dans(avecReperes, commande)) sorte = '.';
    if (dans(avecUnitesAngle, commande)) sorte = '0';
    if (dans(avecUnitesLongueur, commande)) sorte = '/';
    return sorte;
}

// Every command once and in order; every field within the dialog's bounds
// (a prompt, a length of 1..120, a request kind 0..115, a default that fits);
// the current field among the fields; the first combo as the command lists
// give it (or a setting the builder fills); the length units offered after
// the fields exactly for the listed commands; displays and command objects
// ending with the field their default name goes into.
consteval bool tableCoherente() {
    // 115 is the highest request kind a field may ask for, reached by row 177. A new kind above it
    // needs this bound raised, or the table no longer compiles.
    if (!lignesDansLesBornes(table, premiereCommandePrototype, 115)) return false;
    for (const TligneDialogue& l : table) {
        // Rows whose first combo is a setting (115, 124, 173 and 301) are not compared with the
        // lists, which know only frames, angle units and length units.
        const bool reglage = l.sorte == '1' || l.sorte == '2' || l.sorte == '3' || l.sorte == '4';
        if (!reglage && l.sorte != sorteSelonListes(l.commande)) return false;
        // Equality checks both ways: a flagged row missing from the list fails, and so does a
        // listed row without the flag.
        if (l.uniteSeconde != dans(avecSecondeUnite, l.commande)) return false;
        // Champs counts from 0, so the last field is at nombreChamps - 1. Only its prompt is
        // compared; its length and request kind may vary.
        const TnumeroPhrase derniere = l.champs[static_cast<std::size_t>(l.nombreChamps - 1)].invite;
        if (dans(affichages, l.commande) && derniere != nomAffichage.invite) return false;
        if (dans(objetsCommandes, l.commande) && derniere != nomCommande.invite) return false;
    }
    return true;
}
// Evaluated at compile time, so an inconsistent row stops the build and costs nothing when the
// program runs.
static_assert(tableCoherente(), "the command table breaks a rule of the dialog");

// Every listed command has its row.
static_assert(listeDansTable(avecReperes, table) && listeDansTable(avecUnitesAngle, table) &&
                  listeDansTable(avecUnitesLongueur, table) && listeDansTable(avecSecondeUnite, table) &&
                  listeDansTable(affichages, table) && listeDansTable(objetsCommandes, table),
              "a listed command has no row");

// ----------------------------------------------------------- phrases

// Prompts and choices the builder adds.
constexpr TnumeroPhrase inviteRepere = 10046, inviteUniteLongueur = 10047, inviteUniteAngle = 10048;
// These prompts belong to the combos and are set by the builder, not by the table, because a combo
// may be left out depending on the figure.
constexpr TnumeroPhrase inviteTouchesPlusMoins = 10074, inviteDemiPlan = 4319, inviteTypeCopie = 10005;
constexpr TnumeroPhrase inviteUniteReference = 10041, invitePilotage = 10072, inviteUnitePas = 10075;
constexpr TnumeroPhrase phraseDegre = 2413, phraseRadian = 2414, phraseOuvert = 2425, phraseFerme = 2426;
constexpr TnumeroPhrase phraseOui = 10080, phraseNon = 10081, phraseLargeurImage = 10082;
constexpr TnumeroPhrase phraseUniteUoxy = 4454;
constexpr TnumeroPhrase phraseBoucle = 10087, phraseNonBoucle = 10088;
constexpr TnumeroPhrase phraseLongueurCercle = 10083, phraseLongueurArc = 10084, phraseLongueurSegment = 10085,
                        phraseUniteDeDroite = 10086;
constexpr TnumeroPhrase consigneImageLimitee = 4011;
// Indexed by typeCopie - 1: copy type 1 is the phrase at index 0, type 3 the one at index 2.
constexpr TnumeroPhrase copiesTypes[] = {10006, 10007, 10008};

// Text length given to the first combo, and the upper limit for the step-unit combo, whose width
// is otherwise computed from its items.
constexpr std::uint8_t longueurCombo = 80;

std::string phrase(TnumeroPhrase n) {
    Chaine255 texte;
    phraseDeNumero(n, texte);
    return texte.texte();
}

// Joins phrases into a combo list separated by ";". Callers pass the phrase of the current setting
// first, so the order of the arguments carries the state of the figure. The separator depends on
// the text built so far, so an empty first phrase leaves no leading ";".
std::string choix(std::initializer_list<TnumeroPhrase> phrases) {
    std::string s;
    for (TnumeroPhrase p : phrases) {
        if (!s.empty()) s += ';';
        s += phrase(p);
    }
    return s;
}

std::string nombreEnTexte(double x) {
    Chaine255 texte;
    reelEnTexte(texte, x);
    return texte.texte();
}

// Object numbers start at 1 and 0 stands for no object. entree indexes without a test of its own,
// so a number read from the figure goes through this check first.
bool objetPresent(const TfigureFlatfig& f, int a) { return a >= 1 && a <= f.nombreObjets; }
const TobjetFlatfig& entree(const TfigureFlatfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }
// Reads the object's status bits, so the object must exist; listeCouranteEnTete relies on
// short-circuit evaluation to test presence before calling it.
bool accessible(const TfigureFlatfig& f, int a) { return !etatContient(entree(f, a), etatAccesInterdit); }

std::string nom(const TfigureFlatfig& f, int a) {
    Chaine80 n;
    nomObjet(f, a, n);
    return n.texte();
}

void ajouteNom(std::string& liste, std::string_view n) { ajouteItem(liste, n); }
std::string coupe(std::string liste) { return coupeListe(std::move(liste)); }

// Tells whether the dialog is being rebuilt for an existing object; the texts already in the
// fields are then kept instead of being replaced by defaults.
bool redefinitionEnCours(const TfigureFlatfig& f) { return f.fenetre.etat.derniereCommande == commandeRedefinition; }

// "Af" or "Cm" followed by the smallest number no object of the figure is named by.
std::string nomLibre(const TfigureFlatfig& f, std::string_view prefixe) {
    // The lambda reports a name as taken when the search returns a non-zero object number. With
    // "Af1" in use and "Af2" free, for instance, "Af1" is refused and "Af2" can be proposed.
    return commun::tableDialogues::nomLibre(prefixe, [&](std::string_view n) { return chercheObjetParNomEcrit(f, n) != 0; });
}

// The figure's current choice (the built-in one when it is missing or
// forbidden to access, which then becomes the current one), the built-in one,
// then the other user objects of the construction that may be accessed.
std::string listeCouranteEnTete(TfigureFlatfig& f, std::uint8_t& courant, int predefini, TgenreObjet genre,
                                TnumeroConstruction construction) {
    // The presence test comes first because the others index the object. courant is a reference to
    // the figure's own default, so this fallback changes the figure and not just the list. The
    // choice is stored in one byte.
    if (!objetPresent(f, courant) || entree(f, courant).genre != genre || !accessible(f, courant))
        courant = static_cast<std::uint8_t>(predefini);
    // The current choice must head the list. With current frame 12 and user frames 12 and 15, the
    // order is 12, the built-in frame, then 15.
    std::string liste = nom(f, courant);
    // When the built-in object is itself the current choice it is already at the head, and adding
    // it again would show it twice.
    if (courant != predefini) ajouteNom(liste, nom(f, predefini));
    // The current choice was checked by kind, but the other candidates are picked by construction:
    // a user object of the right kind built another way is not offered unless it is current.
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (a != courant && entree(f, a).construction == construction && accessible(f, a)) ajouteNom(liste, nom(f, a));
    return coupe(liste);
}

// ----------------------------------------------------------- builders

TchampDialogue& emplacement(TdialogueCommande& d, int i) { return d.champsDialogue[static_cast<std::size_t>(i)]; }

// The command's fields from its row; defaults for a new object only.
void champsDeLaTable(TfigureFlatfig& f, TdialogueCommande& d, const TligneDialogue& l, bool redefinition) {
    d.sortePremiereListe = l.sorte;
    // The row counts its fields from 0 while the dialog counts from 1, slot 0 being kept for the
    // first combo. After a successful addition nombreChamps is therefore the slot of the new
    // field.
    for (int i = 0; i < l.nombreChamps; ++i) {
        const TchampCommande& c = l.champs[static_cast<std::size_t>(i)];
        // A refused field ends the whole setup, so the instruction, note, current field and
        // proposed name keep the values given by the reset.
        if (!ajouteChampDialogue(d, c.invite, c.longueur, c.genre)) return;
        // Acts on the field added last, so it has to follow the addition and come before the next
        // one.
        if ((c.drapeaux & champDessus) != 0) marqueDernierChamp(d);
        TchampDialogue& champ = emplacement(d, d.nombreChamps);
        if ((c.drapeaux & champExpression) != 0) champ.expressionPermise = 1;
        // Defaults such as "300" or the variable letter "t" are for new objects; on a redefinition
        // they would overwrite the text the field already holds.
        if (!redefinition && c.defaut != nullptr) champ.texteChamp = c.defaut;
    }
    d.phraseConsigne = l.consigne;
    d.phraseNote = l.note;
    // Rows 23 and 175 start on field 2, because field 1 is prefilled with the variable letter "t".
    d.champCourant = l.champCourant;
    // Without this return, the last field would be slot 0, and a default name would land in the
    // first combo.
    if (d.nombreChamps == 0) return;
    TchampDialogue& dernier = emplacement(d, d.nombreChamps);
    // The condition is an empty text, not a new object: a name already present on redefinition
    // stays, while an empty name field gets a proposal in both cases.
    if (dernier.texteChamp.empty()) {
        if (dans(affichages, l.commande)) dernier.texteChamp = nomLibre(f, "Af");
        else if (dans(objetsCommandes, l.commande)) dernier.texteChamp = nomLibre(f, "Cm");
    }
}

// Command 91: the written name of the object chosen for redefinition.
void nomObjetARedefinir(const TfigureFlatfig& f, TdialogueCommande& d) {
    // Without a valid object the field stays empty, so the user types the name.
    const int a = f.objetARedefinir;
    if (!objetPresent(f, a) || d.nombreChamps < 1) return;
    std::string n = nom(f, a);
    // A vector is written in its functional form: a vector named u is proposed as "vec(u)".
    if (entree(f, a).genre == TgenreObjet::vecteur) n = "vec(" + n + ")";
    emplacement(d, 1).texteChamp = n;
}

// The second combo, after the last field, not counted as a field.
TchampDialogue& secondeListe(TdialogueCommande& d, TnumeroPhrase invite, std::uint8_t longueur) {
    // With three fields the combo goes in slot 4. nombreChamps is not increased, so every field
    // must be added before this call; a field added later would take the same slot. The limit
    // keeps the index at nombreMaxChamps + 1 when all fields are used. The caller sets the text
    // and the visibility flags.
    TchampDialogue& c = emplacement(d, std::min<int>(d.nombreChamps + 1, nombreMaxChamps + 1));
    c.phraseInvite = invite;
    c.longueurMax = longueur;
    return c;
}

// Command 115: the step of the keyboard object and how it is driven.
void dialoguePasPilotage(TfigureFlatfig& f, TdialogueCommande& d, bool redefinition) {
    // Every setting here depends on the object driven by the keyboard. Without one, only
    // secondeListeAParte is set and the step field stays as the reset or the row left it.
    const int m = f.objetPiloteClavier;
    d.secondeListeAParte = 1;
    if (!objetPresent(f, m)) return;
    const TobjetFlatfig& o = entree(f, m);
    d.nomDansConsigne = nom(f, m);
    if (!redefinition && d.nombreChamps >= 1) emplacement(d, 1).texteChamp = textePasPilotage(f);
    const TnumeroConstruction c = o.construction;
    // For these two constructions the second combo chooses between looping and not looping. Bit 4
    // set means looping, and the matching phrase goes first.
    if (c == 44 || c == 45) {
        d.avecSecondeListe = d.secondeListeVisible = 1;
        TchampDialogue& s = secondeListe(d, invitePilotage, 10);
        if (!redefinition)
            s.texteChamp = etatBit4(o) ? choix({phraseBoucle, phraseNonBoucle}) : choix({phraseNonBoucle, phraseBoucle});
        return;
    }
    // For these constructions the second combo chooses what the step is measured in: the length
    // returned by texteUnitePas or the image width.
    if ((c >= 3 && c <= 7) || c == 132 || c == 133) {
        d.avecSecondeListe = d.secondeListeVisible = 1;
        const std::string unite = texteUnitePas(f), largeur = phrase(phraseLargeurImage);
        // The combo is as wide as its longer item, within longueurCombo: items of 12 and 30
        // characters give 30, while 12 and 95 give 80.
        TchampDialogue& s = secondeListe(d, inviteUnitePas,
                                         static_cast<std::uint8_t>(std::min<std::size_t>(
                                             std::max(unite.size(), largeur.size()), longueurCombo)));
        // Bit 4 has opposite meanings here. For constructions 3, 6 and 7 a set bit means the image
        // width; for 4, 5, 132 and 133 a set bit means the other unit. Code that stores the user's
        // choice must follow the same split.
        const bool largeurDabord = (c == 3 || c == 6 || c == 7) ? etatBit4(o) : !etatBit4(o);
        s.texteChamp = largeurDabord ? largeur + ";" + unite : unite + ";" + largeur;
    }
}

// Shared by command 124, where it fills the second combo, and command 301, where it fills the
// first.
std::string choixUniteReference(const TfigureFlatfig& f) {
    return f.tailleEstLargeur ? choix({phraseLargeurImage, phraseUniteUoxy}) : choix({phraseUniteUoxy, phraseLargeurImage});
}

// Commands 124 and 301: the size in millimetres, and for 124 the reference unit.
void champsCopie(TfigureFlatfig& f, TdialogueCommande& d, bool redefinition) {
    // A size of 0 means none is recorded, and the field is left empty instead of showing 0.
    if (!redefinition && d.nombreChamps >= 1 && f.tailleCopie != 0)
        emplacement(d, 1).texteChamp = nombreEnTexte(f.tailleCopie);
    // Replaces the instruction taken from the row, so it must run after champsDeLaTable.
    if (f.fenetre.etat.imageLimiteeDoubleCadre) d.phraseConsigne = consigneImageLimitee;
    // Only row 124 has '3', since its first combo is taken by the copy type and the reference unit
    // needs a second one. Row 301 has '4' and gets the unit in its first combo.
    if (d.sortePremiereListe != '3') return;
    d.secondeListeAParte = d.avecSecondeListe = d.secondeListeVisible = 1;
    secondeListe(d, inviteUniteReference, longueurCombo).texteChamp = choixUniteReference(f);
}

// Prompt length and request kind of a prototype's given object, by its kind.
void champPrototype(TgenreObjet genre, std::uint8_t& longueur, TgenreDemande& demande) {
    // These values remain for a kind absent from the switch: a four-character field with no
    // particular request.
    longueur = 4;
    demande = 0;
    switch (genre) {
        case TgenreObjet::point: demande = 1; break;
        case TgenreObjet::droite: longueur = 8; demande = 12; break;
        case TgenreObjet::cercle: demande = 3; break;
        case TgenreObjet::arc: demande = 4; break;
        case TgenreObjet::repere: demande = 5; break;
        // Reals, vectors and complex numbers are asked for as expressions, hence the long field,
        // where a point or a circle is given by a short name.
        case TgenreObjet::reel:
        case TgenreObjet::vecteur:
        case TgenreObjet::complexe: longueur = 80; demande = demandeExpression; break;
        case TgenreObjet::fonction: demande = 83; break;
        case TgenreObjet::uniteLongueur: demande = 90; break;
        case TgenreObjet::transformation: demande = 14; break;
        case TgenreObjet::fonction2Variables: demande = 107; break;
        case TgenreObjet::fonction3Variables: demande = 108; break;
        case TgenreObjet::fonctionComplexe: demande = 113; break;
        case TgenreObjet::suiteComplexe: demande = 114; break;
        default: break;
    }
}

}  // namespace

// Expects a dialog with no fields yet, because texts are written to slot i on the assumption that
// the i-th addition lands there. pourRedefinir changes one thing: the name of a complex result
// gets 4 characters instead of 9.
void champsPrototype(const TfigureFlatfig& f, TdialogueCommande& d, int numero, bool pourRedefinir) {
    d.numeroPrototype = static_cast<std::uint8_t>(numero);
    const TprototypeFigure* p = prototypeDeFigure(f, numero);
    // A prototype with more given objects than the dialog has fields is
    // refused where prototypes are read; one that slipped through is offered
    // without fields rather than written past the slots.
    if (p == nullptr || p->nombreDonnees > nombreMaxAntecedentsPrototype) return;
    // The dialog points at the title and help held by the prototype and does not copy them, so the
    // prototype must stay in place as long as the dialog uses them.
    d.titrePrototype = &p->titre;
    d.aidePrototype = p->aide.empty() ? nullptr : &p->aide;
    // One field more than the given objects: the last is for the result. A prototype with 3 given
    // objects makes 4 fields, the fourth with request kind 0.
    for (int i = 1; i <= p->nombreDonnees + 1; ++i) {
        std::uint8_t longueur = 4;
        TgenreDemande demande = 0;
        if (i <= p->nombreDonnees) champPrototype(p->genresDonnees[static_cast<std::size_t>(i)], longueur, demande);
        else if (p->genreResultat == TgenreObjet::complexe && !pourRedefinir) longueur = 9;
        // inviteParTexte replaces a phrase number because the prompt is the prototype's own text,
        // stored in texteInvite just below.
        if (!ajouteChampDialogue(d, inviteParTexte, longueur, demande)) return;
        emplacement(d, i).texteInvite = p->invites[static_cast<std::size_t>(i)];
    }
}

std::span<const TligneDialogue> tableDialogues() { return table; }

// Null for a command without a row, such as 77; callers must test it before use.
const TligneDialogue* ligneDialogue(int commande) { return ligneDe(table, commande); }

bool commandeAvecReperes(int commande) { return dans(avecReperes, commande); }
bool commandeAvecUnitesAngle(int commande) { return dans(avecUnitesAngle, commande); }
bool commandeAvecUnitesLongueur(int commande) { return dans(avecUnitesLongueur, commande); }
bool commandeAvecSecondeUnite(int commande) { return dans(avecSecondeUnite, commande); }

// Built-in frames do not count: as long as the user has created none there is nothing to choose,
// and the builder leaves the frame combo out.
bool avecRepereUtilisateur(const TfigureFlatfig& f) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (entree(f, a).genre == TgenreObjet::repere) return true;
    return false;
}

// Unlike the frame test, this one counts a unit only when access to it is allowed.
bool avecUniteUtilisateur(const TfigureFlatfig& f) {
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (entree(f, a).genre == TgenreObjet::uniteLongueur && accessible(f, a)) return true;
    return false;
}

std::string listeDesReperes(TfigureFlatfig& f) {
    // The default frame is passed by reference, so asking for the list can reset it to
    // objetRepere; that is why the figure is not const.
    return listeCouranteEnTete(f, f.repereParDefaut, objetRepere, TgenreObjet::repere, constructions::repere);
}

std::string listeDesUnitesLongueur(TfigureFlatfig& f) {
    // On redefinition, the unit the object already uses must head the list, whatever the figure's
    // default is. This branch leaves uniteLongueurParDefaut unchanged, and applies only to
    // constructions that take a second unit and have a valid one recorded.
    const int r = f.objetARedefinir;
    if (redefinitionEnCours(f) && objetPresent(f, r) && commandeAvecSecondeUnite(entree(f, r).construction) &&
        objetPresent(f, entree(f, r).uniteLongueur)) {
        const int propre = entree(f, r).uniteLongueur;
        std::string liste = nom(f, propre);
        // Starts at 1, so built-in objects go through the same construction test as user ones; the
        // object's own unit is skipped since it is already at the head.
        for (int a = 1; a <= f.nombreObjets; ++a)
            if (a != propre && entree(f, a).construction == constructions::uniteLongueurVecteur && accessible(f, a))
                ajouteNom(liste, nom(f, a));
        return coupe(liste);
    }
    return listeCouranteEnTete(f, f.uniteLongueurParDefaut, objetUnite, TgenreObjet::uniteLongueur,
                               constructions::uniteLongueurVecteur);
}

std::string textePasPilotage(const TfigureFlatfig& f) {
    const int m = f.objetPiloteClavier;
    if (!objetPresent(f, m)) return {};
    const TobjetFlatfig& o = entree(f, m);
    // Rank, counted from 1, of the formula holding the step: the third for constructions 44 and
    // 45, the first for the others. With premierCode 20, rank 3 is code entry 22.
    const int k = o.construction == 44 || o.construction == 45 ? 3 : 1;
    Chaine255 formule;
    const int d = o.premierCode + k - 1;
    // The rank must exist for this object and the entry must lie within the codes in use;
    // otherwise the formula stays empty and the stored number is returned.
    if (k <= o.nombreCodes && d >= 1 && d <= f.codesUtilises) texteDefinitionMathObjet(f, d, false, formule);
    // The step in force is the object's last stored value, or 0 when it has none.
    const double stocke = o.nombreValeurs > 0 ? valeurN(f, m, o.nombreValeurs) : 0;
    TnumeroPhrase erreur = 0;
    double valeur = 0;
    // A formula worth 2 with a stored step of 2.1 is kept, since 0.2 >= 0.1; with 2.5 it is
    // dropped, since 0.2 < 0.5. A formula of negative value never meets the test, so the number is
    // proposed.
    if (!formule.empty()) valeurExpressionTexte(f, formule.vue(), modeDialogue, erreur, valeur);
    // The formula stands while it still gives the step kept (to a tenth);
    // otherwise the step was changed with the keys and is proposed as a number.
    if (erreur == 0 && !formule.empty() && 0.1 * valeur >= std::fabs(valeur - stocke)) return formule.texte();
    return nombreEnTexte(stocke);
}

std::string texteUnitePas(const TfigureFlatfig& f) {
    const int m = f.objetPiloteClavier;
    if (!objetPresent(f, m)) return {};
    // The second parent is read only when the object has at least two; 0 stands for its absence
    // and is tested under construction 5.
    const int p1 = parent1(f, m), p2 = entree(f, m).nombreParents >= 2 ? parent2(f, m) : 0;
    const auto rempli = [&](TnumeroPhrase modele, const std::string& argument) {
        // Replaces the first "#1" of the phrase; a phrase without one is returned unchanged.
        std::string t = phrase(modele);
        const std::size_t diese = t.find("#1");
        if (diese != std::string::npos) t.replace(diese, 2, argument);
        return t;
    };
    // The segment is named by its two ends, so parents A and B give "[AB]" inside the phrase.
    const auto segment = [&] { return rempli(phraseLongueurSegment, "[" + nom(f, p1) + nom(f, p2) + "]"); };
    switch (entree(f, m).construction) {
        case 3: return segment();
        case 4: return p1 == objetAxeX || p1 == objetAxeY ? std::string() : segment();
        // When the first parent is one of the two built-in axes there is no segment to name, so
        // the text is empty.
        case 5:
            // With a second parent the unit is the segment between the two. With one parent, a
            // unit exists only if that parent has construction 71, and the phrase then names it.
            if (p2 != 0) return segment();
            return objetPresent(f, p1) && entree(f, p1).construction == 71 ? rempli(phraseUniteDeDroite, nom(f, p1))
                                                                           : std::string();
        case 6: return rempli(phraseLongueurCercle, nom(f, p1));
        case 7: return rempli(phraseLongueurArc, nom(f, p1));
        default: return {};
    }
}

void construitDialogueCommande(TfigureFlatfig& f) {
    // A redefinition needs an existing dialog to start from; without one, the dialog is built as
    // for a new object.
    const bool redefinition = redefinitionEnCours(f) && f.dialogueCommande != nullptr;
    // A prototype dialog under redefinition is left exactly as it is, before any of the resets
    // below.
    if (redefinition && f.dialogueCommande->estPrototype != 0) return;
    // Assigning the new dialog destroys the previous one, so no reference to it or its fields may
    // be kept across this call.
    if (!redefinition) f.dialogueCommande = std::make_unique<TdialogueCommande>();
    TdialogueCommande& d = *f.dialogueCommande;
    const int commande = f.commandeCourante;
    const bool prototype = commande >= premiereCommandePrototype && commande <= derniereCommandePrototype;

    // The resets matter on redefinition, where the same dialog object is reused and would
    // otherwise keep the combos, notes and field count of its last use.
    d.estPrototype = prototype ? 1 : 0;
    d.numeroPrototype = 0;
    d.titrePrototype = nullptr;
    d.aidePrototype = nullptr;
    d.phraseConsigne = d.phraseNote = 0;
    d.nomDansConsigne = std::string_view();
    d.sortePremiereListe = '-';
    d.avecSecondeListe = d.secondeListeVisible = d.secondeListeAParte = 0;
    d.nombreChamps = 0;
    d.champCourant = 1;
    d.contexteAide = static_cast<std::uint16_t>(prototype ? contexteAidePrototype : commande);
    // Covers the combo slots as well as the fields. A prompt left at 0 afterwards marks a combo or
    // field that was not set up.
    for (TchampDialogue& c : d.champsDialogue) {
        c.phraseInvite = 0;
        c.inviteACote = 1;
        c.genreDemande = 0;
        c.expressionPermise = 0;
        // On redefinition the texts and lengths survive the reset, and the steps below avoid
        // overwriting most of those texts.
        if (!redefinition) {
            c.texteChamp = std::string_view();
            c.longueurMax = 0;
        }
    }
    // Commands 0 to 999 have a legend phrase at a fixed offset from their number; the others get
    // 0.
    d.phraseLegende = commande >= 0 && commande < 1000 ? static_cast<TnumeroPhrase>(commande + basePhrasesLegende) : 0;

    if (prototype) {
        // Prototype numbers are the command number less 1000, so command 1003 opens prototype 3.
        // The return skips the combos, which depend on a table row.
        champsPrototype(f, d, commande - 1000, false);
        return;
    }
    const TligneDialogue* l = ligneDialogue(commande);
    if (l == nullptr) return;
    // Must come before the special cases: they write into slot 1, test nombreChamps and replace
    // the row's instruction.
    champsDeLaTable(f, d, *l, redefinition);
    switch (commande) {
        case commandeRedefinition:
            if (!redefinition) nomObjetARedefinir(f, d);
            break;
        case 100:
            if (!redefinition) emplacement(d, 1).texteChamp = nombreEnTexte(f.periodeHorloge);
            break;
        case 115: dialoguePasPilotage(f, d, redefinition); break;
        case 124:
        case 301: champsCopie(f, d, redefinition); break;
        default: break;
    }

    TchampDialogue& premier = emplacement(d, 0);
    // Sets prompt and length together. When it is not called, slot 0 keeps the prompt 0 from the
    // reset.
    const auto combo = [&](TnumeroPhrase invite) {
        premier.phraseInvite = invite;
        premier.longueurMax = longueurCombo;
    };
    switch (d.sortePremiereListe) {
        case '.':
            if (!avecRepereUtilisateur(f)) break;
            combo(inviteRepere);
            if (!redefinition) premier.texteChamp = listeDesReperes(f);
            break;
        case '/':
            if (!avecUniteUtilisateur(f)) break;
            combo(inviteUniteLongueur);
            if (!redefinition) premier.texteChamp = listeDesUnitesLongueur(f);
            break;
        // Offered without looking for user objects, since degrees and radians are both available
        // in any figure; the figure's current unit goes first.
        case '0':
            combo(inviteUniteAngle);
            if (!redefinition)
                premier.texteChamp = f.anglesEnDegres ? choix({phraseDegre, phraseRadian}) : choix({phraseRadian, phraseDegre});
            break;
        case '1': {
            combo(inviteTouchesPlusMoins);
            // Bit 5 set puts "no" first. With no driven object the test is false and "yes" leads.
            const bool fixe = objetPresent(f, f.objetPiloteClavier) && etatBit5(entree(f, f.objetPiloteClavier));
            premier.texteChamp = fixe ? choix({phraseNon, phraseOui}) : choix({phraseOui, phraseNon});
            break;
        }
        case '2':
            combo(inviteDemiPlan);
            if (!redefinition) premier.texteChamp = choix({phraseOuvert, phraseFerme});
            break;
        case '3': {
            combo(inviteTypeCopie);
            // The current type leads: type 2 gives the order 2, 1, 3 and type 3 gives 3, 2, 1. Any
            // other value leaves the combo empty.
            const int t = f.typeCopie;
            premier.texteChamp = t == 1   ? choix({copiesTypes[0], copiesTypes[1], copiesTypes[2]})
                                 : t == 2 ? choix({copiesTypes[1], copiesTypes[0], copiesTypes[2]})
                                 : t == 3 ? choix({copiesTypes[2], copiesTypes[1], copiesTypes[0]})
                                          : std::string();
            break;
        }
        case '4':
            combo(inviteUniteReference);
            premier.texteChamp = choixUniteReference(f);
            break;
        default: break;
    }

    // Runs last because the combo sits just after the final field. secondeListeVisible stays 0
    // here, unlike in the step and copy dialogs. The text is written on redefinition too, where
    // listeDesUnitesLongueur puts the object's own unit first.
    if (l->uniteSeconde && avecUniteUtilisateur(f)) {
        d.avecSecondeListe = 1;
        secondeListe(d, inviteUniteLongueur, 4).texteChamp = listeDesUnitesLongueur(f);
    }
}

// Frees the dialog and does nothing when there is none. A later redefinition then finds no dialog
// and builds a fresh one.
void libereDialogueCommande(TfigureFlatfig& f) { f.dialogueCommande.reset(); }

}  // namespace flatfig
