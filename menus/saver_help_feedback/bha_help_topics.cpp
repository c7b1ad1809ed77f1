#include "menus/saver_help_feedback/bha_help_topics.h"

namespace {

// Title and body of the help topics 16..140, in topic order.
constexpr HelpTopic kTopics[kHelpTopicCount] = {
    {129, 390}, {129, 313}, {259, 369}, {291, 365}, {126, 317}, {285, 325}, {237, 323}, {135, 318},  // 16..
    {201, 326}, {132, 390}, {259, 367}, {259, 370}, {143, 388}, {195, 389}, {201, 326}, {273, 351},  // 24..
    {291, 361}, {210, 322}, {40, 315},  {197, 320}, {249, 324}, {114, 316}, {193, 319}, {10, 314},   // 32..
    {210, 321}, {214, 327}, {40, 315},  {197, 320}, {249, 324}, {305, 328}, {95, 334},  {115, 337},  // 40..
    {179, 329}, {178, 330}, {225, 331}, {177, 332}, {68, 332},  {173, 332}, {72, 332},  {101, 332},  // 48..
    {224, 332}, {248, 332}, {126, 333}, {8, 335},   {220, 336}, {183, 338}, {190, 339}, {289, 340},  // 56..
    {302, 342}, {303, 345}, {30, 343},  {134, 344}, {179, 329}, {178, 330}, {225, 331}, {177, 332},  // 64..
    {68, 332},  {173, 332}, {72, 332},  {101, 332}, {224, 332}, {248, 332}, {285, 333}, {30, 346},   // 72..
    {134, 347}, {179, 329}, {178, 330}, {225, 331}, {177, 332}, {68, 332},  {173, 332}, {72, 332},   // 80..
    {101, 332}, {224, 332}, {248, 332}, {308, 333}, {259, 366}, {291, 360}, {126, 317}, {285, 325},  // 88..
    {135, 348}, {79, 350},  {227, 390}, {15, 348},  {116, 348}, {117, 348}, {285, 348}, {235, 348},  // 96..
    {64, 349},  {273, 351}, {255, 352}, {154, 353}, {128, 354}, {268, 357}, {119, 358}, {111, 359},  // 104..
    {32, 355},  {70, 356},  {119, 358}, {291, 362}, {291, 362}, {205, 363}, {218, 364}, {259, 391},  // 112..
    {259, 391}, {259, 391}, {259, 391}, {259, 391}, {259, 391}, {259, 391}, {259, 391}, {259, 391},  // 120..
    {259, 391}, {205, 368}, {259, 391}, {259, 391}, {259, 391}, {259, 391}, {259, 391}, {259, 391},  // 128..
    {259, 391}, {259, 391}, {259, 391}, {259, 391}, {160, 391},                                      // 136..
};

// Body of a fault's help page by its category.
constexpr TextId kFaultHelp[kFaultCategories] = {
    391,  // "Siehe technische Unterlagen..."
    371,  // "Bei zu kalten oder zu warmen..."
    372,  // "Der Brenner ist gesperrt...."
    373,  // "Heizungsanlage bleibt in..."
    374,  // "Heizungsanlage bleibt in..."
    375,  // "Solarregelung. Keine..."
    376,  // "Niedriger Wasserdruck...."
    377,  // "Max. Wasserdruck..."
    378,  // "Pumpe im Heizkessel ist\nblockiert."
    379,  // "Störung Fernbedienung..."
    380,  // "Fernüberwachung und..."
    381,  // "Externe Erweiterung H1 / H2..."
    382,  // "Kommunikationsunterbre-..."
    383,  // "Ausfall eines Teilnehmers"
    384,  // "Brenner. Keine Heizung und..."
    385,  // "Störung an der Regelung...."
    386,  // "Abfrage der Störungsursache..."
    387,  // "Solarregelung...."
};
}  // namespace

HelpTopic HLP_Topic(uint32_t parameter) {
  const uint32_t index = parameter - kFirstHelpTopic;
  return kTopics[index < kHelpTopicCount ? index : 0];
}

TextId HLP_FaultBody(uint16_t category, TextId fallback) {
  return category < kFaultCategories ? kFaultHelp[category] : fallback;
}
