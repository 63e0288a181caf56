#include "ui/name_tables.h"

// Words are chosen to read as people of a modern city and as comic-book heroes and villains.
// Every adjective also stands before Man, Woman, Boy and Girl, and some super names and nouns
// carry gendered words in both forms, so that conforming a name to a gender has work to do.
// No surname and no first name is a gendered word: civilian words end up in super names too.

// Men of the city; James and Daniel are twice as common.
const std::array<std::string_view, 130> textFirstName = {
    "Aaron",   "Adam",    "Adrian",  "Alan",    "Alex",    "Andre",   "Andrew", "Anthony", "Arthur",
    "Ben",     "Bernard", "Billy",   "Blake",   "Brandon", "Brian",   "Bruno",  "Caleb",   "Calvin",
    "Carl",    "Carlos",  "Charlie", "Chris",   "Colin",   "Connor",  "Craig",  "Curtis",  "Dale",
    "Damon",   "Daniel",  "Daniel",  "Darius",  "Darren",  "David",   "Dean",   "Declan",  "Derek",
    "Dev",     "Diego",   "Dominic", "Douglas", "Duncan",  "Dylan",   "Eddie",  "Elliot",  "Emeka",
    "Eric",    "Ethan",   "Felix",   "Finn",    "Frank",   "Gabriel", "Gareth", "Gary",    "George",
    "Glen",    "Gordon",  "Graham",  "Grant",   "Harry",   "Harvey",  "Hassan", "Henry",   "Hugo",
    "Ian",     "Isaac",   "Ivan",    "Jack",    "Jacob",   "Jake",    "Jamal",  "James",   "James",
    "Jason",   "Jay",     "Joel",    "Jonah",   "Jordan",  "Joseph",  "Josh",   "Karl",    "Keith",
    "Kevin",   "Kieran",  "Kofi",    "Lee",     "Leon",    "Lewis",   "Liam",   "Logan",   "Louis",
    "Lucas",   "Luke",    "Malik",   "Marcus",  "Mark",    "Martin",  "Mason",  "Matt",    "Miguel",
    "Mike",    "Nathan",  "Neil",    "Nick",    "Noah",    "Oliver",  "Omar",   "Oscar",   "Owen",
    "Patrick", "Paul",    "Raj",     "Ray",     "Rhys",    "Ricky",   "Robert", "Ryan",    "Sam",
    "Scott",   "Sean",    "Simon",   "Stefan",  "Steve",   "Theo",    "Tom",    "Tony",    "Tyler",
    "Victor",  "Wayne",   "Will",    "Zack",
};

// Women of the city; Emma, Maya and Sara are twice as common.
const std::array<std::string_view, 78> textFemaleName = {
    "Abigail", "Aisha",   "Alice",   "Amber",  "Amelia", "Amy",   "Ana",   "Anna",   "Beth",
    "Bianca",  "Bridget", "Carla",   "Chloe",  "Claire", "Daisy", "Dana",  "Denise", "Elena",
    "Ella",    "Emily",   "Emma",    "Emma",   "Erin",   "Esme",  "Eve",   "Fatima", "Fiona",
    "Freya",   "Gemma",   "Grace",   "Hannah", "Hazel",  "Holly", "Imani", "Iris",   "Isla",
    "Ivy",     "Jade",    "Jasmine", "Jenna",  "Jess",   "Julia", "Kara",  "Kate",   "Keisha",
    "Laura",   "Leah",    "Lily",    "Lisa",   "Lucy",   "Maya",  "Maya",  "Megan",  "Mia",
    "Mina",    "Molly",   "Nadia",   "Naomi",  "Nicole", "Nina",  "Nora",  "Olivia", "Paige",
    "Priya",   "Rachel",  "Rosa",    "Ruby",   "Sadie",  "Sara",  "Sara",  "Sophie", "Tanya",
    "Tessa",   "Vera",    "Wendy",   "Yasmin", "Zara",   "Zoe",
};

// Chen, Murphy and Patel are twice as common.
const std::array<std::string_view, 156> textSurname = {
    "Abbott",    "Achebe",   "Adeyemi",  "Ahmed",    "Aldridge", "Alvarez",  "Archer",   "Ashby",
    "Ashworth",  "Bailey",   "Barker",   "Bates",    "Bell",     "Booth",    "Bowen",    "Boyd",
    "Bradley",   "Brennan",  "Burke",    "Byrne",    "Caldwell", "Campbell", "Carver",   "Chambers",
    "Chandler",  "Chen",     "Chen",     "Cole",     "Collins",  "Cooper",   "Corbin",   "Costa",
    "Cross",     "Cruz",     "Cullen",   "Dalton",   "Davies",   "Dawson",   "Delgado",  "Dixon",
    "Doyle",     "Dunbar",   "Dunn",     "Eaton",    "Edwards",  "Ellis",    "Fairley",  "Farrell",
    "Finnegan",  "Fleming",  "Fletcher", "Flynn",    "Foster",   "Garcia",   "Garner",   "Gibson",
    "Gill",      "Graves",   "Greene",   "Gupta",    "Hadley",   "Hammond",  "Harper",   "Harris",
    "Hayes",     "Hollis",   "Holt",     "Hopkins",  "Hughes",   "Ibrahim",  "Irving",   "Kang",
    "Kaur",      "Khan",     "Kim",      "Kowalski", "Lambert",  "Larsen",   "Lawson",   "Lindgren",
    "Lindqvist", "Lloyd",    "Lucas",    "Lynch",    "Mahoney",  "Marsh",    "Mason",    "Maxwell",
    "McCarthy",  "Mendez",   "Meyer",    "Mitchell", "Moreno",   "Moss",     "Murphy",   "Murphy",
    "Nakamura",  "Nash",     "Novak",    "Nowak",    "Obi",      "Oduya",    "Okafor",   "Osei",
    "Owens",     "Oyelaran", "Patel",    "Patel",    "Pearson",  "Perez",    "Perry",    "Petrov",
    "Pierce",    "Powell",   "Prescott", "Quinlan",  "Ramirez",  "Reed",     "Reyes",    "Riley",
    "Rivera",    "Robinson", "Rossi",    "Russo",    "Santos",   "Sato",     "Saunders", "Shah",
    "Sharma",    "Shaw",     "Silva",    "Singh",    "Slater",   "Snow",     "Sokolov",  "Spencer",
    "Tanaka",    "Taylor",   "Thornton", "Torres",   "Tran",     "Vance",    "Varga",    "Vargas",
    "Walsh",     "Webb",     "Weller",   "Wells",    "Whitaker", "Whitmore", "Wolfe",    "Wright",
    "Yates",     "Young",    "Zhang",    "Ziegler",
};

// Ready-made super names: one-word names first, then two-word names.
const std::array<std::string_view, 80> textSuperName = {
    "Voltarc",         "Crosswind",         "Quakeheart",      "Hexfire",        "Gullwind",
    "Rampart",         "Cinderjack",        "Tidebreaker",     "Nightjar",       "Gravelock",
    "Thornwhip",       "Mothlight",         "Skyhook",         "Razorfin",       "Steeltrap",
    "Hailstone",       "Blastwave",         "Coppercoil",      "Wildfang",       "Mudslide",
    "Bulwark",         "Sparkwire",         "Sonara",          "Highnoon",       "Vortexa",
    "Glasswing",       "Smokestack",        "Lodestrike",      "Nettlewhip",     "Nightcreep",
    "Wreckhound",      "Fusebox",           "Magnetar",        "Bramblejack",    "The Undertow",
    "Mister Tremor",   "Miss Tempest",      "Velvet Queen",    "Alley King",     "Neon Prince",
    "Gutter Princess", "Tinder Girl",       "Bronze Boy",      "Circuit Woman",  "Gadget Gal",
    "Getaway Guy",     "Glacier Man",       "Red Kestrel",     "Hollow Point",   "Chrome Magnolia",
    "Scarlet Heron",   "Midnight Courier",  "Silent Klaxon",   "Jade Lynx",      "Ember Saint",
    "Brass Buzzard",   "Professor Entropy", "Grim Harvest",    "Storm Petrel",   "Tundra Wolf",
    "Hex Maiden",      "Gold Standard",     "Plague Rat",      "Night Shift",    "Heavy Weather",
    "Rust Bucket",     "Pale Heron",        "Last Word",       "Concrete Giant", "Loose Cannon",
    "Locust Swarm",    "Sudden Death",      "Daylight Robber", "Thunder Clap",   "Street Legend",
    "Grand Larceny",   "Iron Curtain",      "Ash Sparrow",     "Ghost Train",    "Backstreet Baron",
};

// "Mighty", the genre's own word, fills the first twelve rows: about one adjective draw in
// twelve. "Wild" fills two.
const std::array<std::string_view, 139> textAdjective = {
    "Mighty",    "Mighty",    "Mighty",   "Mighty",      "Mighty",     "Mighty",     "Mighty",
    "Mighty",    "Mighty",    "Mighty",   "Mighty",      "Mighty",     "Acid",       "Agile",
    "Arctic",    "Ashen",     "Blazing",  "Blinding",    "Blistering", "Bold",       "Brave",
    "Brazen",    "Brooding",  "Brutal",   "Caustic",     "Chilling",   "Chrome",     "Clever",
    "Cold",      "Crimson",   "Cruel",    "Cunning",     "Cursed",     "Daring",     "Dashing",
    "Dazzling",  "Deadly",    "Dire",     "Dread",       "Dusky",      "Eerie",      "Emerald",
    "Fearsome",  "Feral",     "Fiendish", "Fierce",      "Fiery",      "Frantic",    "Furious",
    "Gallant",   "Ghostly",   "Gleaming", "Glorious",    "Glowing",    "Grand",      "Grim",
    "Gritty",    "Gruesome",  "Haunted",  "Hidden",      "Hooded",     "Howling",    "Hungry",
    "Icy",       "Infernal",  "Jagged",   "Jolly",       "Kinetic",    "Lethal",     "Luminous",
    "Lunar",     "Masked",    "Menacing", "Merciless",   "Miss",       "Mister",     "Mystic",
    "Nameless",  "Nimble",    "Noble",    "Nocturnal",   "Ominous",    "Pale",       "Perilous",
    "Primal",    "Psychic",   "Raging",   "Rampant",     "Ravenous",   "Relentless", "Roaring",
    "Rowdy",     "Royal",     "Rusty",    "Ruthless",    "Sacred",     "Sapphire",   "Scarlet",
    "Scorching", "Screaming", "Secret",   "Shimmering",  "Shining",    "Silent",     "Silver",
    "Sinister",  "Sizzling",  "Slick",    "Smoky",       "Spectral",   "Spooky",     "Stalwart",
    "Stealthy",  "Stinging",  "Stormy",   "Sudden",      "Swift",      "Thundering", "Tough",
    "Towering",  "Toxic",     "Unholy",   "Unstoppable", "Untamed",    "Vengeful",   "Venomous",
    "Vicious",   "Vigilant",  "Vivid",    "Volatile",    "Volcanic",   "Whirling",   "Wicked",
    "Wild",      "Wild",      "Wily",     "Wintry",      "Wrathful",   "Zealous",
};

// The second word of an adjective-and-noun super name.
const std::array<std::string_view, 109> textNoun = {
    "Anvil",       "Asteroid",  "Bandit",      "Barracuda", "Barrage",   "Bastion",    "Beacon",
    "Blitz",       "Bonfire",   "Boulder",     "Bramble",   "Brawler",   "Breaker",    "Buccaneer",
    "Bullfrog",    "Buzzard",   "Cannon",      "Catapult",  "Chimera",   "Cinder",     "Clockwork",
    "Colt",        "Condor",    "Coyote",      "Cricket",   "Crusher",   "Cyclone",    "Dervish",
    "Drifter",     "Ember",     "Engine",      "Fang",      "Ferret",    "Flare",      "Furnace",
    "Gadfly",      "Gal",       "Gale",        "Gauntlet",  "Geyser",    "Glacier",    "Guy",
    "Hailstorm",   "Hammer",    "Harrier",     "Howler",    "Hurricane", "Jackhammer", "Javelin",
    "Juggler",     "Kestrel",   "King",        "Lance",     "Locust",    "Lodestone",  "Lynx",
    "Mace",        "Marksman",  "Mastiff",     "Meteor",    "Mongoose",  "Monsoon",    "Mortar",
    "Nettle",      "Osprey",    "Outlaw",      "Pharaoh",   "Piston",    "Prince",     "Princess",
    "Queen",       "Raptor",    "Rascal",      "Rattler",   "Razor",     "Riptide",    "Rumble",
    "Saboteur",    "Sabre",     "Salvo",       "Scorcher",  "Scrapper",  "Serpent",    "Sheriff",
    "Shrike",      "Slingshot", "Slugger",     "Smasher",   "Sparrow",   "Squall",     "Stallion",
    "Steamroller", "Stinger",   "Switchblade", "Thistle",   "Thorn",     "Thrasher",   "Torrent",
    "Trapper",     "Trident",   "Twister",     "Volcano",   "Voyager",   "Warden",     "Warthog",
    "Weasel",      "Wolfhound", "Yeti",        "Zephyr",
};
