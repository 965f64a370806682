/*
 * Fills the command dialog from a compile-time table with one row per command, which gives the
 * prompts, lengths and kinds of its fields. construitDialogueCommande reads f.commandeCourante and
 * builds f.dialogue, adding combos that depend on the figure. For a redefinition,
 * construitDialogueRedefinition must run first: it sets the command and fills in the object's
 * present texts, which construitDialogueCommande then keeps while it adds prompts. Prototype
 * dialogs take their fields from the prototype instead of the table. texteMathChampCourant turns
 * the current field into math text, and appliqueStyleSelection changes the style of the chosen
 * objects.
 */
#include "volfig/langage/VXdialoguesCommandes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "commun/baseProc.h"
#include "commun/GenreObjet.h"
#include "volfig/catalogues/VXphrases.h"
#include "volfig/langage/VXchampsDefinition.h"
#include "volfig/langage/VXphrasesObjets.h"
#include "volfig/langage/VXreglagesCommuns.h"
#include "volfig/langage/VXservicesFormules.h"
#include "volfig/modele/VXcalculObjet.h"
#include "volfig/modele/VXcodesFigure.h"
#include "volfig/modele/VXcontexteFormule.h"
#include "volfig/modele/VXerreurs.h"
#include "volfig/modele/VXprototype.h"
#include "volfig/modele/VXstyleObjet.h"
#include "volfig/modele/VXtype.h"
#include "volfig/modele/VXvaleursObjets.h"

namespace volfig {

using commun::Chaine255;
using commun::Chaine80;
using commun::TchampCommande;
using commun::TchampDialogue;
using commun::TnumeroPhrase;

namespace {

using namespace commun::tableDialogues;
// Flags that a row puts on a field: H sets the prompt above its field, X lets the field take an
// expression. They can be joined, as in the row of command 126.
constexpr std::uint8_t H = commun::champDessus, X = commun::champExpression;

// Recurring groups: the points of an image command, the decimals and name of
// a display, the key and name of a command object.
constexpr TchampCommande P1 = C(4096, 80, 1, H), P2 = C(4097, 80, 0, H);
// The arguments of C are the prompt's phrase number, the greatest length, the kind of input asked
// for, then optionally the flags and a default text. The decimals thus take up to 10 characters
// and the name up to 4.
constexpr TchampCommande decimales = C(10054, 10, 97), nomAffichage = C(10053, 4, 0);
// The name must stay the last field of each row that uses it for a command object, since the
// default name is written into the last field.
constexpr TchampCommande touche = C(10058, 7, 100), nomCommande = C(10073, 4, 0);

// First combos: '.' frame, '/' length unit, '0' angle unit, '1' yes/no,
// '3' copy type, '4' reference unit.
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
      {C(10077, 1, 97, 0, "t"), C(4048, 80, 98, H), C(4049, 80, 98, H), C(4133, 80, 98, H), C(10015, 80, 98),
       C(4119, 80, 98), C(4046, 4, 0)},
      U),
    L(24, '-', {C(4098, 80, 98, H), P1, P2}, U),
    L(25, '-', {C(4099, 8, 12), P1, P2}),
    L(26, '-', {C(4100, 4, 1), P1, P2}),
    L(27, '-', {C(4027, 4, 1), C(4068, 80, 98), P1, P2}, U),
    L(28, '-', {C(4027, 4, 1), C(4069, 4, 1), C(4070, 4, 1), P1, P2}),
    L(29, '-', {C(4083, 4, 14), P1, P2}),
    L(30, '-', {C(10016, 80, 1, H)}),
    L(31, '-', {C(4067, 12, 1), C(4102, 4, 0)}),
    L(32, '-', {C(4094, 8, 12), C(4031, 4, 14), C(4095, 4, 0)}),
    L(33, '-', {C(10018, 80, 1, H)}),
    L(34, '-', {C(10017, 80, 1, H)}),
    L(35, '-', {C(4026, 12, 1), C(4028, 4, 0)}),
    L(36, '-', {C(4026, 12, 1), C(4028, 4, 0)}),
    L(37, '-', {C(10013, 4, 9), C(10014, 4, 1), C(4119, 80, 98), C(4046, 4, 0)}, U),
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
    L(55, '-', {C(4037, 4, 1), C(10009, 80, 98), C(10010, 80, 98), C(4229, 80, 98), C(4052, 4, 0)}, U),
    L(56, '-', {C(10049, 80, 98), C(10050, 4, 0)}, U),
    L(57, '-', {C(10051, 80, 98), C(10052, 9, 0, X)}, U),
    L(58, '.', {C(4021, 80, 98), C(4022, 80, 98), C(4131, 80, 98), C(10052, 9, 0, X)}, U),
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
    L(70, '.', {C(4023, 4, 73), C(4021, 80, 98), C(4022, 80, 98), C(4131, 80, 98)}),
    L(71, '-', {C(4101, 4, 1), C(10049, 80, 98), C(4050, 80, 98), C(4281, 80, 98), C(4054, 8, 0)}, U),
    L(72, '-', {C(10065, 80, 18, H), C(4034, 7, 100), nomCommande}, {.consigne = 4003}),
    L(73, '-', {C(10068, 4, 75, H), touche, nomCommande}),
    L(74, '-', {C(4057, 4, 0)}),
    L(75, '-', {C(4057, 4, 0)}),
    L(76, '-', {touche, nomCommande}),
    L(89, '-', {C(4216, 4, 7), C(10063, 80, 106, H)}, {.consigne = 4001}),
    L(90, '-', {C(10061, 80, 20, H), C(10062, 80, 0, H)}, {.consigne = 4001}),
    L(91, '-', {C(10069, 10, 99)}),
    L(95, '-', {C(4080, 40, 97, H), C(4077, 80, 0, H), C(4078, 9, 0), C(4079, 120, 0, H)}),
    L(100, '-', {C(4058, 8, 97)}),
    L(101, '-', {C(4063, 80, 98), C(4064, 80, 98, H), C(4105, 1, 0)}, U),
    L(102, '-', {C(4063, 80, 98), C(4072, 80, 98), C(4064, 80, 98, H), C(4105, 1, 0)}, U),
    L(103, '-', {C(4063, 80, 98), C(4072, 80, 98), C(4073, 80, 98), C(4064, 80, 98, H), C(4105, 1, 0)}, U),
    L(104, '-', {C(4038, 4, 1), C(4039, 4, 1), C(4060, 4, 0)}),
    L(105, '-', {C(4038, 4, 1), C(4039, 4, 1), P1, P2}),
    L(113, '/', {C(4024, 8, 10), decimales, nomAffichage}),
    L(115, '1', {C(10070, 40, 98)}, {.consigne = 4000}),
    L(124, '3', {C(10042, 4, 97)}),
    L(125, '-', {C(4081, 8, 1), C(4054, 4, 0)}),
    L(126, '-', {C(10023, 80, 0, H | X), nomAffichage}),
    L(127, '-', {C(10024, 80, 98, H), C(10021, 80, 98), C(10025, 80, 98), C(10026, 80, 98), touche, nomCommande},
      {.consigne = 4004}),
    L(129, '-', {C(4105, 4, 22), C(10027, 4, 0)}),
    L(130, '-', {C(4037, 4, 1), C(10028, 4, 1), C(10043, 4, 0)}),
    L(131, '-', {C(4299, 12, 23), C(4047, 80, 98, H), C(10015, 80, 98), C(4119, 80, 98), C(4046, 4, 0)}, U),
    L(132, '-', {C(4023, 4, 0)}),
    L(133, '.', {C(4021, 80, 98), C(4022, 80, 98), C(4131, 80, 98), C(4023, 4, 0)}, U),
    L(134, '-', {C(4299, 12, 23), C(4021, 80, 98), C(4022, 80, 98), C(4023, 4, 0)}, U),
    L(135, '-', {C(4351, 80, 30, H), C(4115, 4, 0)}),
    L(136, '-', {C(4054, 8, 12), P1, P2}),
    L(137, '0', {C(4062, 8, 21), C(4065, 80, 98), P1, P2}, U),
    L(138, '-', {C(4261, 4, 24), C(4146, 12, 8), C(4115, 4, 0)}),
    L(139, '-', {C(4146, 12, 8), P1, P2}),
    L(140, '-', {C(4146, 12, 8), P1, P2}),
    L(141, '-', {C(4101, 4, 1), C(4103, 8, 12), C(4054, 4, 0)}),
    L(142, '-', {C(4101, 4, 1), C(4104, 8, 12), C(4054, 4, 0)}),
    L(143, '-', {C(4024, 8, 10), C(4146, 4, 0)}),
    L(144, '-', {C(4101, 4, 1), C(4310, 80, 98, H), C(4054, 4, 0)}, U),
    L(145, '0', {C(4218, 80, 98), C(4219, 80, 98), C(4220, 80, 98), C(4065, 80, 98), touche, nomCommande},
      {.u = true, .consigne = 4010}),
    L(146, '/', {C(4146, 12, 8), C(4027, 4, 1), C(4030, 80, 98, H), C(4028, 4, 0)}),
    L(147, '-', {C(4146, 12, 8), C(4027, 4, 1), C(4029, 4, 1), C(4028, 4, 0)}),
    L(148, '-', {C(4146, 12, 8), C(4023, 4, 0)}),
    L(149, '-', {C(4036, 7, 100), nomCommande}, {.consigne = 4007}),
    L(150, '-', {C(4126, 4, 24), C(4031, 4, 14), C(4127, 4, 0)}),
    L(151, '-', {C(4062, 8, 12), C(4029, 4, 1), C(4028, 4, 0)}),
    L(153, '-', {C(4062, 8, 21), C(4037, 4, 1), C(4044, 4, 1), C(4045, 4, 0)}),
    L(154, '-', {C(4146, 12, 8), C(4128, 2, 97), touche, nomCommande}),
    L(155, '-', {C(4114, 80, 1, H), C(4115, 4, 0)}),
    L(156, '-', {C(4062, 8, 12), C(4116, 4, 1), C(4117, 80, 98), C(4115, 4, 0)}, U),
    L(157, '-', {C(4151, 4, 1), C(4159, 12, 8), C(4146, 4, 0)}),
    L(158, '-', {C(4151, 4, 1), C(4104, 8, 12), C(4146, 4, 0)}),
    L(159, '0', {C(4062, 8, 21), C(4065, 80, 98), C(4066, 4, 0)}, U),
    L(160, '-', {C(4062, 8, 21), C(4142, 4, 1), C(4143, 4, 1), C(4066, 4, 0)}, {.consigne = 4009}),
    L(161, '-', {C(4054, 8, 12), C(4146, 12, 8), C(4086, 4, 0)}),
    L(162, '-', {C(4101, 4, 1), C(4156, 8, 8), C(4054, 4, 0)}),
    L(163, '/', {C(4249, 4, 26), C(4260, 4, 0)}),
    L(164, '/', {C(4023, 4, 1), C(4146, 12, 8), C(4109, 4, 0)}),
    L(165, '/', {C(4216, 4, 27), C(4107, 4, 0)}),
    L(166, '-', {C(4037, 4, 1), C(10009, 80, 98), C(10010, 80, 98), C(4146, 4, 0)}, U),
    L(167, '.', {C(4023, 4, 1), C(4110, 4, 0)}),
    L(168, '.', {C(4023, 4, 1), C(4113, 4, 0)}),
    L(169, '0', {C(4217, 80, 98), C(4065, 80, 98), touche, nomCommande}, U),
    L(170, '.', {C(4146, 8, 12), decimales, nomAffichage}),
    L(172, '/', {C(4027, 4, 1), C(4030, 80, 98), C(4137, 4, 0)}),
    L(173, '-', {C(4137, 4, 25), C(4146, 12, 8), C(4028, 4, 0)}),
    L(174, '-', {C(4144, 12, 8), C(4145, 4, 1), C(4261, 4, 24), C(4132, 4, 0)}),
    L(175, '-', {C(4261, 4, 24), C(4221, 80, 98), C(4230, 4, 0)}, U),
    L(176, '-', {C(4141, 4, 24), C(4147, 4, 24), C(4132, 4, 0)}),
    L(181, '-', {C(4114, 80, 1, H), C(4261, 4, 0)}),
    L(182, '-', {C(10029, 8, 1), C(4024, 4, 0)}),
    L(184, '-', {C(4139, 12, 8), C(4140, 12, 8), C(4054, 4, 0)}),
    L(185, '.', {C(4023, 4, 1), C(4148, 4, 0)}),
    L(186, '.', {C(4059, 80, 98), C(4148, 4, 0)}),
    L(187, '-', {C(4146, 12, 8), C(4061, 4, 0)}),
    L(188, '/', {C(4231, 8, 1), C(4030, 80, 98), C(4232, 4, 0)}),
    L(189, '-', {C(4115, 4, 28), C(4023, 4, 0)}),
    L(190, '-', {C(4151, 4, 1), C(4084, 8, 12), C(4085, 8, 12), C(4146, 4, 0)}),
    L(191, '-', {C(4233, 12, 1), C(4146, 4, 0)}),
    L(192, '-', {C(4146, 12, 8), C(4054, 8, 12), P1, P2}),
    L(194, '-', {C(4267, 15, 97), C(4268, 15, 97)}, {.consigne = 4012}),
    L(196, '-', {C(4267, 80, 98), C(4268, 80, 98), touche, nomCommande}, {.u = true, .consigne = 4012}),
    L(197, '/', {C(4337, 4, 1), C(4338, 4, 1), C(4339, 80, 98), C(4340, 4, 0)}),
    L(198, '-', {C(4146, 12, 8), C(4128, 2, 97)}),
    L(199, '1', {C(4146, 12, 8)}),
    L(201, '/', {C(4341, 4, 1), C(4343, 80, 98), C(4342, 4, 1), C(4344, 80, 98), C(4345, 4, 0)}),
    L(202, '-', {C(4054, 8, 12), C(4137, 4, 25), C(4087, 8, 0)}),
    L(203, '-', {C(4054, 8, 12), C(4137, 4, 25), C(4089, 4, 1), C(4088, 4, 0)}),
    L(204, '-', {C(4023, 4, 1), C(4054, 8, 12), C(4146, 4, 0)}),
    L(205, '-', {C(4084, 8, 12), C(4085, 8, 12), C(4146, 4, 0)}),
    L(206, '-', {C(4137, 4, 25), C(4023, 4, 0)}),
    L(208, '/', {C(4115, 4, 28), C(4130, 4, 0)}),
    L(209, '-', {C(4149, 4, 28), C(4031, 4, 14), C(4150, 4, 0)}),
    L(210, '-', {C(4134, 4, 25), C(4135, 4, 25), C(4028, 4, 0)}),
    L(211, '/', {C(4062, 8, 21), C(10076, 80, 98), C(4348, 4, 1), C(4117, 80, 98), C(4346, 4, 0)}),
    L(212, '/', {C(4062, 8, 21), C(10076, 80, 98), C(4348, 4, 1), C(4117, 80, 98), C(4347, 4, 0)}),
    L(213, '-', {C(4350, 80, 29, H), C(4261, 4, 0)}),
    L(214, '.', {C(4108, 80, 98, H), C(4146, 4, 0)}, {.u = true, .consigne = 4008}),
    L(216, '-', {C(10001, 1, 97), C(10002, 1, 97), C(10031, 80, 98, H), C(4118, 4, 0)}, U),
    L(217, '-', {C(10001, 1, 97), C(10002, 1, 97), C(10003, 1, 97), C(10031, 80, 98, H), C(4118, 4, 0)}, U),
    L(218, '.',
      {C(4118, 4, 107), C(4365, 80, 98), C(4364, 80, 98), C(4366, 80, 98), C(4364, 80, 98), C(10004, 4, 0)},
      {.u = true, .consigne = 4013}),
    L(219, '-',
      {C(4367, 4, 9), C(4364, 80, 98), C(4368, 4, 9), C(4364, 80, 98), C(10014, 4, 1), C(10004, 4, 0)},
      {.u = true, .consigne = 4013}),
    L(301, '4', {C(10042, 4, 97)}),
};

// Displays end with their name, command objects with theirs: a default name
// ("Af" + n, "Cm" + n) is proposed for that last field.
constexpr std::uint16_t affichages[] = {59, 60, 113, 126, 170};
// A command added here must have a table row ending with nomCommande; the checks below stop the
// build otherwise.
constexpr std::uint16_t objetsCommandes[] = {22, 61, 62, 63, 64, 65, 66, 67, 72, 73, 76, 127, 145, 149, 154, 169, 196};
// The settings whose first combo the builder fills whatever the figure holds.
constexpr std::uint16_t reglages[] = {115, 124, 199, 301};

// Only the settings have the yes/no, copy-type and reference-unit combos,
// and only commands of the figure (below 256) or the print command 301 have
// rows; displays and command objects end with the field their name goes into.
consteval bool tableCoherente() {
    // Runs only at compile time, so a row that breaks a rule is caught by the build and not by a
    // user opening the dialog.
    if (!lignesDansLesBornes(table, premiereCommandePrototypeVX, 115)) return false;
    for (const TligneDialogue& l : table) {
        if (l.commande >= 256 && l.commande != 301) return false;
        const bool reglage = l.sorte == '1' || l.sorte == '3' || l.sorte == '4';
        // The comparison works both ways: a row with a settings combo must be listed in reglages,
        // and a listed command must have such a combo. Command 115 with '1' passes; with '-' it
        // would fail.
        if (reglage != dans(reglages, l.commande)) return false;
        if (!reglage && l.sorte != '-' && l.sorte != '.' && l.sorte != '/' && l.sorte != '0') return false;
        // Rows number their fields from 0, so the last is at nombreChamps - 1, whereas the lines
        // of the open dialog count fields from 1.
        const commun::TnumeroPhrase derniere = l.champs[static_cast<std::size_t>(l.nombreChamps - 1)].invite;
        if (dans(affichages, l.commande) && derniere != nomAffichage.invite) return false;
        if (dans(objetsCommandes, l.commande) && derniere != nomCommande.invite) return false;
    }
    return true;
}
static_assert(tableCoherente(), "the command table breaks a rule of the dialog");
// tableCoherente goes through the rows and cannot notice a listed command that has none, so this
// second check goes through the lists.
static_assert(listeDansTable(affichages, table) && listeDansTable(objetsCommandes, table) &&
                  listeDansTable(reglages, table),
              "a listed command has no row");

// ----------------------------------------------------------- phrases

constexpr TnumeroPhrase inviteRepere = 10046, inviteUniteLongueur = 10047, inviteUniteAngle = 10048;
constexpr TnumeroPhrase inviteTouchesPlusMoins = 10074, invitePlanDeFace = 4306, inviteTypeCopie = 10005;
constexpr TnumeroPhrase inviteUniteReference = 10041, invitePilotage = 10072, inviteUnitePas = 10075;
constexpr TnumeroPhrase phraseDegre = 2482, phraseRadian = 2483;
constexpr TnumeroPhrase phraseOui = 10080, phraseNon = 10081, phraseLargeurImage = 10082;
constexpr TnumeroPhrase phraseUniteUxyz = 4370;
constexpr TnumeroPhrase phraseBoucle = 10087, phraseNonBoucle = 10088;
constexpr TnumeroPhrase phraseLongueurCercle = 10083, phraseLongueurArc = 10084, phraseLongueurSegment = 10085,
                        phraseUniteDeDroite = 10086;
constexpr TnumeroPhrase enteteImageLimitee = 4011;
constexpr TnumeroPhrase copiesTypes[] = {10006, 10007, 10008};

// These are object numbers: the built-in frame, the built-in length unit and the axes, which fill
// the range 8 to 10. The next line holds construction numbers, which are compared with another
// member and must not be mixed with these.
constexpr int objetRxyz = 1, objetUxyz = 2, axeOx = 8, axeOz = 10;
constexpr int droiteGraduee = 71, repereUtilisateur = 55, uniteUtilisateur = 56;

std::string phrase(TnumeroPhrase n) {
    Chaine255 texte;
    phraseDeNumero(n, texte);
    return texte.texte();
}

// The order of the phrases carries meaning: callers put the present setting first, so that it
// heads the combo.
std::string choix(std::initializer_list<TnumeroPhrase> phrases) {
    std::string s;
    for (TnumeroPhrase p : phrases) ajouteItem(s, phrase(p));
    return s;
}

std::string nombreEnTexte(double x) {
    Chaine255 texte;
    commun::reelEnTexte(texte, x);
    return texte.texte();
}

// Accepts the built-in objects as well, from 1 on. Number 0, used for "no object", answers false.
bool objetPresent(const TfigureVolfig& f, int a) { return a >= 1 && a <= f.nombreObjets; }
// Does not check the number: it must have passed objetPresent or come from a loop bounded by
// nombreObjets.
const TobjetVolfig& entree(const TfigureVolfig& f, int a) { return f.objets[static_cast<std::size_t>(a)]; }
// Status bit 2 marks an object whose access is forbidden; such objects are left out of the lists
// offered.
bool accessible(const TfigureVolfig& f, int a) { return !etatBit2(entree(f, a)); }
std::string nom(const TfigureVolfig& f, int a) { return nomObjet(f, static_cast<std::uint8_t>(a)).texte(); }

bool redefinitionEnCours(const TfigureVolfig& f) { return f.derniereCommande == commandeRedefinitionVX; }

std::string nomLibreFigure(const TfigureVolfig& f, std::string_view prefixe) {
    // The test answers true for a name already taken, so the search goes on until a number after
    // the prefix gives a free name.
    return nomLibre(prefixe, [&](std::string_view n) { return chercheObjetParNomEcrit(f, n) != 0; });
}

// The current choice (the built-in one when missing, of another kind or
// forbidden, which then becomes the current one), the built-in one, then the
// other user objects of the construction whose access is allowed.
std::string listeCouranteEnTete(TfigureVolfig& f, std::uint8_t& courant, int predefini, commun::TgenreObjet genre,
                                int construction) {
    // `courant` refers to the figure's own setting, so asking for a list can change the default
    // frame or unit. The presence test comes first because the other two read the entry.
    if (!objetPresent(f, courant) || entree(f, courant).genre != genre || !accessible(f, courant))
        courant = static_cast<std::uint8_t>(predefini);
    std::string liste = nom(f, courant);
    // Avoids naming the built-in object twice when it is also the current choice.
    if (courant != predefini) ajouteItem(liste, nom(f, predefini));
    // With the built-in object 1, the current object 30 and another match at 35, the list reads
    // 30, 1, 35. The loop leaves out the current one because it already heads the list.
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (a != courant && entree(f, a).construction == construction && accessible(f, a)) ajouteItem(liste, nom(f, a));
    return coupeListe(std::move(liste));
}

TchampDialogue& ligne(TdialogueCommande& d, int i) { return d.champsDialogue[static_cast<std::size_t>(i)]; }

// The trailing combo, after the last field.
TchampDialogue& ligneFinale(TdialogueCommande& d, TnumeroPhrase invite, std::uint8_t longueur) {
    // Call this once the fields have been added, since its place follows nombreChamps. Only
    // listeFinale is set; a caller that wants the combo shown at once also sets
    // listeFinaleVisible.
    d.listeFinale = 1;
    TchampDialogue& c = ligne(d, std::min<int>(d.nombreChamps + 1, commun::nombreMaxChamps + 1));
    c.phraseInvite = invite;
    c.longueurMax = longueur;
    return c;
}

// Gives a combo room for its longest choice, counted in bytes and cut to the capacity of a
// Chaine80 so that it fits the 8-bit length.
std::uint8_t plusLong(std::initializer_list<std::string> textes) {
    std::size_t n = 0;
    for (const std::string& t : textes) n = std::max(n, t.size());
    return static_cast<std::uint8_t>(std::min<std::size_t>(n, Chaine80::capacite));
}

std::string rempli(TnumeroPhrase modele, std::string_view argument) {
    std::string t = phrase(modele);
    // Only the first "#1" is replaced, and a phrase without one is returned as it is.
    const std::size_t diese = t.find("#1");
    if (diese != std::string::npos) t.replace(diese, 2, argument);
    return t;
}

// The mobile's step as the piloting dialog proposes it: its step expression
// while that still gives the step kept (to a tenth), else the step kept.
std::string textePasPilotage(const TfigureVolfig& f, int m) {
    const TobjetVolfig& o = entree(f, m);
    // The step is the third code of constructions 44 and 45 and the first of the others, the rule
    // modifieParametresPilotage uses to store it.
    const int k = o.construction == 44 || o.construction == 45 ? 3 : 1;
    Chaine255 formule;
    // An object with too few codes leaves the text empty, and the stored number is then proposed.
    if (k <= o.nombreCodes) texteDefinitionMathObjet(f, o.debutCodes + k - 1, false, formule);
    // The step in use is the object's last value; an object without values counts as step 0.
    const double stocke = o.nombreValeurs > 0 ? valeur(f, static_cast<std::uint8_t>(m), o.nombreValeurs) : 0;
    TnumeroPhrase erreur = 0;
    double v = 0;
    if (!formule.empty()) v = valeurExpressionTexte(f, formule.vue(), modeDialogue, erreur);
    // With an expression worth 2, a stored step of 2.15 is within 0.2 and the expression is shown;
    // a stored step of 2.3 is not, and "2.3" is shown. A negative value cannot pass, so the stored
    // number is then used.
    if (erreur == 0 && !formule.empty() && 0.1 * v >= std::fabs(v - stocke)) return formule.texte();
    return nombreEnTexte(stocke);
}

// The unit the mobile's step is counted in.
std::string texteUnitePilotage(const TfigureVolfig& f, int m) {
    const auto a = static_cast<std::uint8_t>(m);
    // The second parent is asked for only if the object has at least two; 0 then means that there
    // is none.
    const int p1 = parent1(f, a), p2 = entree(f, m).nombreParents >= 2 ? parent2(f, a) : 0;
    // For parents A and B this puts "[AB]" into the phrase. It is evaluated only in the cases that
    // call it, where both parents are known.
    const auto segment = [&] { return rempli(phraseLongueurSegment, "[" + nom(f, p1) + nom(f, p2) + "]"); };
    switch (entree(f, m).construction) {
        case 3: return segment();
        // A point whose first parent is one of the axes counts its step in the built-in unit,
        // otherwise in the length of the segment.
        case 4: return p1 >= axeOx && p1 <= axeOz ? phrase(phraseUniteUxyz) : segment();
        case 5:
            // Construction 5 comes in two forms. Two parents give a segment; a single one gives
            // the line's own unit if it is a user line of construction 71, and the built-in unit
            // for other lines.
            if (p2 != 0) return segment();
            return objetPresent(f, p1) && p1 >= premierObjetUtilisateur && entree(f, p1).construction == droiteGraduee
                       ? rempli(phraseUniteDeDroite, nom(f, p1))
                       : phrase(phraseUniteUxyz);
        case 6: return rempli(phraseLongueurCercle, nom(f, p1));
        case 7: return rempli(phraseLongueurArc, nom(f, p1));
        // An empty text means no particular unit. dialoguePilotage calls this only for
        // constructions 3 to 7, so it does not meet this case.
        default: return {};
    }
}

// Command 115: the step of the mobile and how it is driven.
void dialoguePilotage(TfigureVolfig& f, TdialogueCommande& d, bool redefinition) {
    // Works on the driven object, not on the object to redefine, and fills the step field from it
    // whether or not a redefinition is under way.
    const int m = f.objetClavier;
    d.listeFinaleSeparee = 1;
    // Without a driven object the dialog keeps its empty field and shows no heading or unit.
    if (!objetPresent(f, m)) return;
    const TobjetVolfig& o = entree(f, m);
    d.texteEntete = nom(f, m);
    if (d.nombreChamps >= 1) ligne(d, 1).texteChamp = textePasPilotage(f, m);
    const int c = o.construction;
    if (c >= 3 && c <= 7) {
        d.listeFinaleVisible = 1;
        const std::string unite = texteUnitePilotage(f, m), uxyz = phrase(phraseUniteUxyz);
        // Constructions 3, 6 and 7 read the bit the other way round, as modifieParametresPilotage
        // stores it. With the bit clear, construction 5 puts the built-in unit first and
        // construction 3 its own unit.
        const bool uxyzDabord = !etatBit4Bis(o) != (c == 3 || c == 6 || c == 7);
        TchampDialogue& s = ligneFinale(d, inviteUnitePas, plusLong({unite, uxyz}));
        // When both texts are the same, one choice is offered instead of two equal ones.
        s.texteChamp = unite == uxyz ? unite : uxyzDabord ? uxyz + ";" + unite : unite + ";" + uxyz;
    } else if (c == 44 || c == 45) {
        d.listeFinaleVisible = 1;
        TchampDialogue& s = ligneFinale(d, invitePilotage, 10);
        // During a redefinition the text already in the line is left alone.
        if (!redefinition)
            s.texteChamp = etatBit4(o) ? choix({phraseBoucle, phraseNonBoucle}) : choix({phraseNonBoucle, phraseBoucle});
    }
}

std::string choixUniteReference(const TfigureVolfig& f) {
    return f.referenceLargeurImage != 0 ? choix({phraseLargeurImage, phraseUniteUxyz})
                                        : choix({phraseUniteUxyz, phraseLargeurImage});
}

// The names of a plane's three objects: the first alone, or the three side by side.
std::string nomsPlan(const TfigureVolfig& f, const std::array<std::uint8_t, 3>& plan) {
    // A plane is given by one object or by three: A alone gives "A", and A, B, C give "ABC". A
    // first number of 0 means that no plane is set, so the field stays empty.
    if (plan[0] == 0) return {};
    std::string t = nom(f, plan[0]);
    if (plan[1] != 0) t += nom(f, plan[1]) + nom(f, plan[2]);
    return coupeListe(std::move(t));
}

// The fields of the figure's prototype `numero`: one per given object, then
// the result's name.
void champsPrototype(const TfigureVolfig& f, TdialogueCommande& d, int numero) {
    d.numeroPrototype = static_cast<std::uint8_t>(numero);
    const TprototypeFigure* p = prototypeDeNumero(f, numero);
    // A prototype that is missing or has too many given objects leaves the dialog without fields;
    // its number has already been noted.
    if (p == nullptr || p->nombreDonnes > maxObjetsDonnes) return;
    // Points at the title inside the prototype instead of copying it, so the dialog must not
    // outlive the prototype or keep this pointer once the prototype changes.
    d.titrePrototype = &p->titre;
    d.aidePrototype = p->aide;
    // The extra turn of the loop is the result's name: it skips the kinds below and keeps length 4
    // and request 0.
    for (int i = 1; i <= p->nombreDonnes + 1; ++i) {
        std::uint8_t longueur = 4;
        commun::TgenreDemande demande = 0;
        if (i <= p->nombreDonnes) {
            const int a = p->genresDonnes[static_cast<std::size_t>(i - 1)];
            // Kind 3 gets 8 characters, kinds 8 and 14 get 80, and the others 4.
            longueur = a == 3 ? 8 : a == 8 || a == 14 ? 80 : 4;
            // Translates the kind of a given object into the request code used by the table's
            // fields. A kind not listed keeps 0, as the result's name does.
            switch (a) {
                case 1: demande = 1; break;
                case 3: demande = 12; break;
                case 5: demande = 3; break;
                case 6: demande = 4; break;
                case 7: demande = 5; break;
                case 8: case 14: demande = 98; break;
                case 9: demande = 83; break;
                case 10: demande = 90; break;
                case 15: demande = 14; break;
                case 23: demande = 107; break;
                case 24: demande = 108; break;
                case 25: demande = 24; break;
                case 26: demande = 28; break;
                case 27: demande = 25; break;
                case 28: demande = 8; break;
                case 29: demande = 111; break;
                case 30: demande = 109; break;
                case 32: demande = 110; break;
                default: break;
            }
        }
        // When the dialog takes no more fields the rest are dropped, since the line written next
        // would not be the one just added.
        if (!commun::ajouteChampDialogue(d, commun::inviteParTexte, longueur, demande)) return;
        TchampDialogue& c = ligne(d, i);
        // The prototype's prompts are counted from 0 and the dialog's lines from 1. The last
        // prompt used is the one for the result's name.
        c.texteInvite = p->lignesInterface[static_cast<std::size_t>(i - 1)];
        c.expressionPermise = demande == commun::demandeExpression ? 1 : 0;
    }
}

// Resets what belongs to the dialog as a whole but leaves the texts of the lines untouched.
// construitDialogueCommande depends on this when it adds prompts to a redefinition already filled
// in.
void enTete(TdialogueCommande& d, int commande, bool prototype) {
    d.selonPrototype = prototype ? 1 : 0;
    d.numeroPrototype = 0;
    d.titrePrototype = nullptr;
    d.aidePrototype = nullptr;
    // Prototype commands start above 1000 and have no caption phrase; 0 is set for them, and
    // champsPrototype gives the title.
    d.phraseFenetre = commande >= 0 && commande < 1000 ? static_cast<TnumeroPhrase>(commande + basePhrasesLegendeVX) : 0;
    d.phraseEntete = 0;
    d.texteEntete.clear();
    d.genreListe = '-';
    d.listeFinale = d.listeFinaleVisible = d.listeFinaleSeparee = 0;
    // Fields are added after this count, so it goes back to 0 even when the lines already hold
    // texts.
    d.nombreChamps = 0;
    d.commandeAide = static_cast<std::uint16_t>(prototype ? contexteAidePrototypeVX : commande);
    d.ligneCourante = 1;
    d.formule.clear();
}

}  // namespace

std::span<const TligneDialogue> tableDialoguesCommandes() { return table; }
const TligneDialogue* ligneDialogueCommande(int commande) { return ligneDe(table, commande); }
bool commandeAUniteLongueur(int commande) {
    const TligneDialogue* l = ligneDialogueCommande(commande);
    // Looks only at the unit combo placed after the fields. Command 46, whose unit is in the first
    // combo, therefore answers false, as does a command without a row.
    return l != nullptr && l->uniteSeconde;
}

bool avecRepereUtilisateur(const TfigureVolfig& f) {
    // The built-in frame is not counted: alone it leaves no choice, and the '.' commands then show
    // no combo.
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (entree(f, a).genre == commun::TgenreObjet::repere) return true;
    return false;
}

bool avecUniteUtilisateur(const TfigureVolfig& f) {
    // A unit whose access is forbidden does not count, so the combo is not opened for units that
    // could not be listed.
    for (int a = premierObjetUtilisateur; a <= f.nombreObjets; ++a)
        if (entree(f, a).genre == commun::TgenreObjet::uniteLongueur && accessible(f, a)) return true;
    return false;
}

std::string listeReperes(TfigureVolfig& f) {
    return listeCouranteEnTete(f, f.repereParDefaut, objetRxyz, commun::TgenreObjet::repere, repereUtilisateur);
}

std::string listeUnitesLongueur(TfigureVolfig& f) {
    const int r = f.objetARedefinir;
    // When the object being redefined has a trailing unit, that unit leads the list instead of the
    // figure's default, and the default is left as it is. The object's presence is tested before
    // its entry is read.
    if (redefinitionEnCours(f) && objetPresent(f, r) && commandeAUniteLongueur(entree(f, r).construction) &&
        objetPresent(f, entree(f, r).uniteLongueur)) {
        const int propre = entree(f, r).uniteLongueur;
        std::string liste = nom(f, propre);
        for (int a = 1; a <= f.nombreObjets; ++a)
            if (a != propre && entree(f, a).construction == uniteUtilisateur && accessible(f, a))
                ajouteItem(liste, nom(f, a));
        return coupeListe(std::move(liste));
    }
    return listeCouranteEnTete(f, f.uniteParDefaut, objetUxyz, commun::TgenreObjet::uniteLongueur, uniteUtilisateur);
}

void construitDialogueCommande(TfigureVolfig& f) {
    // Both conditions are needed: without an open dialog there are no texts to keep, and a new one
    // is built as for a creation.
    const bool redefinition = redefinitionEnCours(f) && f.dialogue != nullptr;
    // construitDialogueRedefinition has already made both the fields and the texts of a prototype
    // dialog, so there is nothing to add.
    if (redefinition && f.dialogue->selonPrototype != 0) return;
    // A new command replaces the dialog, which ends the life of references taken to the former
    // one.
    if (!redefinition) f.dialogue = std::make_unique<TdialogueCommande>();
    TdialogueCommande& d = *f.dialogue;
    const int commande = f.commandeCourante;
    const bool prototype = commande >= premiereCommandePrototypeVX && commande <= derniereCommandePrototypeVX;
    enTete(d, commande, prototype);
    for (TchampDialogue& c : d.champsDialogue) {
        c.phraseInvite = 0;
        c.inviteACote = 1;
        c.genreDemande = 0;
        c.expressionPermise = 0;
        // Prompts are rebuilt in both cases, but texts and lengths are cleared only for a new
        // object; on a redefinition they hold its present definition.
        if (!redefinition) {
            c.texteChamp.clear();
            c.longueurMax = 0;
        }
    }
    if (prototype) {
        // Undoes the coding of the command number: command 1003 opens prototype 3.
        champsPrototype(f, d, commande - 1000);
        return;
    }
    const TligneDialogue* l = ligneDialogueCommande(commande);
    // A command without a row keeps the header and its empty lines.
    if (l == nullptr) return;

    // The row's fields, prompts above for the marked ones; defaults for a new object.
    d.genreListe = l->sorte;
    d.phraseEntete = l->consigne;
    for (int i = 0; i < l->nombreChamps; ++i) {
        const TchampCommande& c = l->champs[static_cast<std::size_t>(i)];
        if (!commun::ajouteChampDialogue(d, c.invite, c.longueur, c.genre)) break;
        // Acts on the field added last, so it must directly follow ajouteChampDialogue.
        if ((c.drapeaux & H) != 0) commun::marqueDernierChamp(d);
        TchampDialogue& champ = ligne(d, d.nombreChamps);
        if ((c.drapeaux & X) != 0) champ.expressionPermise = 1;
        // Defaults would overwrite the object's own texts, so a redefinition skips them. Command
        // 23 uses one to propose "t" as its variable.
        if (!redefinition && c.defaut != nullptr) champ.texteChamp = c.defaut;
    }
    // The settings show the figure's present values in their fields. Most of these texts are set
    // only outside a redefinition, when the lines have just been cleared.
    switch (commande) {
        case commandeRedefinitionVX:
            if (!redefinition && objetPresent(f, f.objetARedefinir))
                ligne(d, 1).texteChamp = nomEcritObjet(f, f.objetARedefinir);
            break;
        case 100:
            if (!redefinition) ligne(d, 1).texteChamp = nombreEnTexte(f.periodeTemps);
            break;
        case 115: dialoguePilotage(f, d, redefinition); break;
        case 124:
        case 301:
            // A reference size of 0 means that none is set, so the field is left empty instead of
            // showing 0.
            if (!redefinition && f.tailleReferenceMm != 0) ligne(d, 1).texteChamp = nombreEnTexte(f.tailleReferenceMm);
            d.phraseEntete = f.doubleCadreAffiche != 0 ? enteteImageLimitee : 0;
            if (commande == 124) {
                // Command 124 already uses its first combo for the copy type, so the reference
                // unit goes into the trailing one, shown from the start. Command 301 has it as its
                // first combo.
                d.listeFinaleVisible = d.listeFinaleSeparee = 1;
                ligneFinale(d, inviteUniteReference, 80).texteChamp = choixUniteReference(f);
            }
            break;
        case 194:
            if (!redefinition) {
                ligne(d, 1).texteChamp = nombreEnTexte(f.parametresObliques[0]);
                ligne(d, 2).texteChamp = nombreEnTexte(f.parametresObliques[1]);
            }
            break;
        case 198:
            if (!redefinition) {
                ligne(d, 1).texteChamp = nomsPlan(f, f.planFrontal);
                ligne(d, 2).texteChamp = nombreEnTexte(f.pasPlanFrontal);
            }
            break;
        case 199:
            if (!redefinition) ligne(d, 1).texteChamp = nomsPlan(f, f.planIsoleObjets);
            break;
        default: break;
    }

    // The first combo.
    TchampDialogue& premier = ligne(d, 0);
    // Sets the prompt and the length only. Where it is not called the prompt stays 0, the value
    // given to each line above.
    const auto combo = [&](TnumeroPhrase invite, std::uint8_t longueur) {
        premier.phraseInvite = invite;
        premier.longueurMax = longueur;
    };
    switch (d.genreListe) {
        case '.':
            // With the built-in frame alone there is no choice, so the combo gets no prompt and no
            // list.
            if (!avecRepereUtilisateur(f)) break;
            combo(inviteRepere, 4);
            // On a redefinition the list already stands here with the object's own frame first,
            // and rebuilding it would put the default frame in its place.
            if (!redefinition) premier.texteChamp = listeReperes(f);
            break;
        case '/':
            if (!avecUniteUtilisateur(f)) break;
            combo(inviteUniteLongueur, 4);
            if (!redefinition) premier.texteChamp = listeUnitesLongueur(f);
            break;
        case '0':
            // Unlike frames and units, the two angle units are offered whatever the figure holds.
            combo(inviteUniteAngle, plusLong({phrase(phraseDegre), phrase(phraseRadian)}));
            if (!redefinition)
                premier.texteChamp = f.anglesEnDegresParDefaut != 0 ? choix({phraseDegre, phraseRadian})
                                                                    : choix({phraseRadian, phraseDegre});
            break;
        case '1': {
            const bool pilotage = commande == 115;
            combo(pilotage ? inviteTouchesPlusMoins : invitePlanDeFace, 3);
            // The present state comes first. For command 115, bit 5 of the driven object means
            // that + and - may not change it, so "no" leads; for command 199 "no" leads while
            // planFrontalFace is 0.
            const bool nonDabord = pilotage ? objetPresent(f, f.objetClavier) && etatBit5(entree(f, f.objetClavier))
                                            : f.planFrontalFace == 0;
            premier.texteChamp = nonDabord ? choix({phraseNon, phraseOui}) : choix({phraseOui, phraseNon});
            break;
        }
        case '3': {
            combo(inviteTypeCopie, 80);
            const int t = f.typeCopie;
            // The present type is put first: type 1 gives the order 1, 2, 3, type 3 gives 3, 2, 1,
            // and other values give 2, 1, 3.
            premier.texteChamp = t == 1   ? choix({copiesTypes[0], copiesTypes[1], copiesTypes[2]})
                                 : t == 3 ? choix({copiesTypes[2], copiesTypes[1], copiesTypes[0]})
                                          : choix({copiesTypes[1], copiesTypes[0], copiesTypes[2]});
            break;
        }
        case '4':
            combo(inviteUniteReference, 80);
            premier.texteChamp = choixUniteReference(f);
            break;
        default: break;
    }

    // The length units after the fields, hidden until needed.
    if (l->uniteSeconde && avecUniteUtilisateur(f)) {
        TchampDialogue& s = ligneFinale(d, inviteUniteLongueur, 4);
        // On a redefinition this line may already hold a unit, as the items of the definition are
        // laid out one after the other and one more than the fields lands here. It is replaced
        // only when empty.
        if (!redefinition || s.texteChamp.empty()) s.texteChamp = listeUnitesLongueur(f);
    }

    // Default names of displays and command objects.
    if (d.nombreChamps == 0) return;
    TchampDialogue& dernier = ligne(d, d.nombreChamps);
    // An object being redefined keeps the name read from its definition; only an empty last field
    // gets a free name.
    if (dernier.texteChamp.empty()) {
        if (dans(affichages, commande)) dernier.texteChamp = nomLibreFigure(f, "Af");
        else if (dans(objetsCommandes, commande)) dernier.texteChamp = nomLibreFigure(f, "Cm");
    }
}

// Prepares the first half of a redefinition: it makes the dialog, sets the command and lays out
// the texts. For a table command the prompts come from construitDialogueCommande, which keeps
// these texts only while f.derniereCommande is the redefinition command.
bool construitDialogueRedefinition(TfigureVolfig& f) {
    const int a = f.objetARedefinir;
    // Built-in objects cannot be redefined. On false neither the dialog nor the current command
    // has been changed.
    if (!objetPresent(f, a) || a < premierObjetUtilisateur) return false;
    const TobjetVolfig& o = entree(f, a);
    std::string t;
    parametresConstruction(f, a, 255, t);
    Chaine255 reste(t);
    // Takes the next item off the front of the definition, so the calls must follow the order of
    // the items: the first combo, then the fields.
    const auto suivant = [&] {
        Chaine255 item;
        commun::lisJusquaPointVirgule(reste, item);
        return item.texte();
    };
    f.dialogue = std::make_unique<TdialogueCommande>();
    TdialogueCommande& d = *f.dialogue;
    if (o.prototype != 0) {
        // Prototype 3 becomes command 1003, which construitDialogueCommande recognises as a
        // prototype command.
        f.commandeCourante = static_cast<std::uint16_t>(1000 + o.prototype);
        enTete(d, f.commandeCourante, true);
        champsPrototype(f, d, o.prototype);
        // The fields already exist here, so each takes one item, down to the result's name.
        for (int i = 1; i <= d.nombreChamps; ++i) ligne(d, i).texteChamp = suivant();
        return true;
    }
    f.commandeCourante = o.construction;
    enTete(d, o.construction, false);
    // A construction without a row is treated as having no first combo, and its items all go to
    // the fields.
    const TligneDialogue* l = ligneDialogueCommande(o.construction);
    const char sorte = l != nullptr ? l->sorte : '-';
    // A list without the item taken off, ";;" left by the removal reduced.
    const auto sans = [](std::string liste, const std::string& item) {
        std::string r;
        std::string_view v(liste);
        while (!v.empty()) {
            const std::size_t fin = v.find(';');
            const std::string_view morceau = v.substr(0, fin);
            // Taking Rxyz off "R2;Rxyz;R3" gives "R2;R3". The caller then puts the item in front,
            // so it heads the list without appearing twice.
            if (!morceau.empty() && morceau != item) ajouteItem(r, morceau);
            if (fin == std::string_view::npos) break;
            v.remove_prefix(fin + 1);
        }
        return r;
    };
    TchampDialogue& premier = ligne(d, 0);
    if (sorte == '.') {
        const std::string repere = suivant();
        if (avecRepereUtilisateur(f)) premier.texteChamp = coupeListe(repere + ";" + sans(listeReperes(f), repere));
    } else if (sorte == '0') {
        const std::string w = suivant(), degre = phrase(phraseDegre), radian = phrase(phraseRadian);
        // The unit in use comes first and the other one after it. A text that is not the degree
        // phrase gets degrees as its second choice.
        premier.texteChamp = w + ";" + (w == degre ? radian : degre);
        premier.longueurMax = plusLong({degre, radian});
    } else if (sorte == '/') {
        // As for the frame, the item is read in either case, and only its display depends on the
        // user's units.
        const std::string unite = suivant();
        if (avecUniteUtilisateur(f)) premier.texteChamp = coupeListe(unite + ";" + sans(listeUnitesLongueur(f), unite));
    }
    int i = 1;
    // nombreChamps is still 0 here, so the loop is led by the items left. It ends at the last
    // field line even if some remain.
    while (!reste.empty() && i <= commun::nombreMaxChamps) {
        ligne(d, i).texteChamp = suivant();
        ligne(d, i).longueurMax = 80;
        ++i;
    }
    return true;
}

// References and pointers taken into the dialog are dead after this call.
void libereDialogueCommande(TfigureVolfig& f) { f.dialogue.reset(); }

namespace {

// How a field's text is written as math text.
enum class FormeMath { definition, pointsPonderes, nomsEtExpressions, texteAffiche, listeExpressions, nomVecteur };

// The form of field i of a command, with what its text needs in front: the
// names of the dummy variables, or the sequence and its index; the error
// when the fields naming them are not filled in as they must be.
FormeMath formeChampMath(const TdialogueCommande& d, int commande, int i, std::string& devant,
                         TnumeroPhrase& erreur) {
    // Puts the names of the variables in front of the text: for command 54 with x in field 1, the
    // text "x^2" is converted as "x;x^2". If the names are wrong the prefix stays empty and the
    // error goes back to the caller.
    const auto muettes = [&](std::initializer_list<int> champs) {
        const std::string noms = commun::variablesMuettes(d, champs, erreur);
        if (erreur == 0) devant = noms + ";";
    };
    const auto recurrence = [&] {
        // ";u;": the sequence u, whose index is n.
        if (const char lettre = commun::lettreSuite(d, erreur); lettre != 0) devant = std::string(";") + lettre + ";";
    };
    switch (commande) {
        case 21: return FormeMath::pointsPonderes;
        case 65: return FormeMath::nomsEtExpressions;
        case 126: return FormeMath::texteAffiche;
        case 44:
        case 45: return FormeMath::listeExpressions;
        case 23:
            // Field 5 has its own form; fields 2 to 4 are formulas in the variable named in field
            // 1.
            if (i == 5) return FormeMath::listeExpressions;
            if (i >= 2 && i <= 4) muettes({1});
            return FormeMath::definition;
        case 54: muettes({1}); return FormeMath::definition;
        case 216: muettes({1, 2}); return FormeMath::definition;
        case 217: muettes({1, 2, 3}); return FormeMath::definition;
        case 101:
            // Here the index has the fixed name n and no sequence letter is needed.
            if (i == 2) devant = "n;";
            return FormeMath::definition;
        case 102:
            // Commands 102 and 103 have one and two more fields before the formula than command
            // 101, so the field that needs the prefix moves from 2 to 3 and then to 4.
            if (i == 3) recurrence();
            return FormeMath::definition;
        case 103:
            if (i == 4) recurrence();
            return FormeMath::definition;
        case 57:
        // The vector's name is the last field, while the number of fields before it differs
        // between the two commands.
        case 58: return i == d.nombreChamps ? FormeMath::nomVecteur : FormeMath::definition;
        case 131: return i == 3 ? FormeMath::listeExpressions : FormeMath::definition;
        case 218: return i == 2 || i == 4 ? FormeMath::listeExpressions : FormeMath::definition;
        default: return FormeMath::definition;
    }
}

}  // namespace

bool texteMathChampCourant(TfigureVolfig& f) {
    // Answers false without a message when there is no dialog or the field is empty; only a
    // conversion error opens a box.
    if (!f.dialogue) return false;
    TdialogueCommande& d = *f.dialogue;
    const int i = d.ligneCourante;
    const std::string texte = commun::texteChampSansBlancs(d, i);
    if (texte.empty()) return false;
    std::string devant;
    TnumeroPhrase erreur = 0;
    // An error found while reading the variable names or the sequence's letter skips the
    // conversion but still goes through the threshold test below.
    const FormeMath forme = formeChampMath(d, f.commandeCourante, i, devant, erreur);
    Chaine255 t(devant + texte);
    if (erreur == 0) {
        constexpr std::size_t capacite = Chaine255::capacite;
        // The converters rewrite t in place within the given capacity, so the prefix must already
        // be in it. The plain text form has no error to report.
        switch (forme) {
            case FormeMath::definition: texteMathDefinition(f, t, capacite, erreur); break;
            case FormeMath::pointsPonderes: baliseListePointsPonderes(f, t, capacite, erreur); break;
            case FormeMath::nomsEtExpressions: baliseListeNomsEtExpressions(f, t, capacite, erreur); break;
            case FormeMath::texteAffiche: remplaceValEtSeparateurs(f, t, capacite); break;
            case FormeMath::listeExpressions: normaliseListeExpressions(f, t, capacite, erreur); break;
            case FormeMath::nomVecteur: baliseNomVecteur(t, capacite, erreur); break;
        }
    }
    // Below 516 a conversion's answer is a warning: the text is drawn.
    constexpr TnumeroPhrase premiereErreurConversion = 516;
    // An answer of 515 still yields the text, while 516 shows its phrase and leaves the dialog's
    // previous formula as it was.
    if (erreur >= premiereErreurConversion) {
        afficheErreurParNumero(erreur);
        return false;
    }
    d.formule = t;
    return true;
}

void appliqueStyleSelection(TfigureVolfig& f) {
    const int code = f.styleCourant;
    // Goes over the object numbers from 1, built-in objects included, and acts on those marked in
    // objetsChoisis.
    for (int n = 1; n <= f.nombreObjets; ++n) {
        if (!f.objetsChoisis.test(static_cast<std::size_t>(n))) continue;
        TobjetVolfig& o = f.objets[static_cast<std::size_t>(n)];
        // The style is changed before any recomputation, because a curve is computed according to
        // it. Other kinds of object only need the redraw asked for below.
        appliqueCommandeStyle(o.style, code);
        // A curve's samples depend on its drawing style (thick, dotted, drawn).
        if (o.genre == TgenreObjet::courbe && (code == 23 || code == 24 || code == 46))
            calculeObjet(f, static_cast<std::uint8_t>(n));
    }
    // The figure is marked as changed and one redraw is asked for after the loop, whatever the
    // number of chosen objects.
    f.modifiee = 1;
    reglages::demandeFenetre(f, TactionFenetreVolfig::redessineFigure);
}

}  // namespace volfig
