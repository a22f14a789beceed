/*
 * Holds the texts of four files, a world save and a preferences file each with its backup, and the
 * numbers that tie them together. The two saves and the backup preferences agree on what the sell
 * bin has earned, while the newer preferences are one sale of 5 coins ahead. What joins the files
 * is the bin's id, which is part of a preferences key as well as the name of an object in the
 * world. An amount or an id changed in one text therefore has to be changed in the others and in
 * the constants at the end.
 */
#pragma once

// A yard's files as the version before commits left them when it was killed: a sale at the sell bin had been paid
// and counted in the preferences at once, and the world had not been saved since. The bin still holds its 5 coins of
// products in the world, so the worth of the moment that the world shows is 1,249 coins and the bin.

namespace cw::EarlierCrash {

// The newer world save. Its twelve spawned objects form one production line and a turret: spinner,
// pass-through, splitter, press, second pass-through and sell bin, joined by five belts. In a
// belt's linkRecord the output side is where products come from and the input side is where they
// go, so the first belt runs from the spinner to the pass-through. That record is JSON inside a
// JSON string, hence its backslashes, which the raw literal hands on unchanged. Belts have zeros
// for position, rotation and scale; only the record tells what they join.
inline constexpr const char* Save = R"yard({
  "version": 2,
  "scenes": [
    {
      "buildIndex": 2,
      "objects": [
        {
          "id": "day_night",
          "members": [
            {
              "componentType": "DayNightCycle",
              "memberName": "Phase",
              "value": "0",
              "valueType": "DayNightPhase"
            },
            {
              "componentType": "DayNightCycle",
              "memberName": "timer",
              "value": "35.579346",
              "valueType": "float"
            }
          ]
        },
        {
          "id": "flyer_catch",
          "members": [
            {
              "componentType": "FlyCameraController",
              "memberName": "holdingCatch",
              "value": "false",
              "valueType": "bool"
            }
          ]
        },
        {
          "id": "old_churn",
          "members": [
            {
              "componentType": "StagedProcessingStation",
              "memberName": "state",
              "value": "0",
              "valueType": "StationState"
            }
          ]
        }
      ],
      "spawned": [
        {
          "prefabKey": "fluff_spinner",
          "id": "Fluff spinner_639341623580124246_ec36c9b3",
          "position": {
            "x": -34,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "RecipeMachine",
              "memberName": "outputs",
              "value": "[]",
              "valueType": "list of int"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "timer",
              "value": "0.17",
              "valueType": "float"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "currentRecipe",
              "value": "0",
              "valueType": "int"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "inputIds",
              "value": "[]",
              "valueType": "list of int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "pass_through",
          "id": "Pass-through_639341623580125999_c8c9f596",
          "position": {
            "x": -20.5,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "ProductHolder",
              "memberName": "productId",
              "value": "-1",
              "valueType": "int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580126711_51077c92",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Pass-through_639341623580125999_c8c9f596\",\"inputPortIndex\":0,\"outputRootId\":\"Fluff spinner_639341623580124246_ec36c9b3\",\"outputPortIndex\":0}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "splitter",
          "id": "Splitter_639341623580133907_123a6910",
          "position": {
            "x": -7,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "AlternatingProductSplitter",
              "memberName": "queued",
              "value": "{\"a\":[],\"b\":[]}",
              "valueType": "record"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580134708_cfc901de",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Splitter_639341623580133907_123a6910\",\"inputPortIndex\":0,\"outputRootId\":\"Pass-through_639341623580125999_c8c9f596\",\"outputPortIndex\":1}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "press",
          "id": "Felt press_639341623580139061_858ec3c4",
          "position": {
            "x": 6.5,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "RecipeMachine",
              "memberName": "outputs",
              "value": "[]",
              "valueType": "list of int"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "timer",
              "value": "0.57",
              "valueType": "float"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "currentRecipe",
              "value": "0",
              "valueType": "int"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "inputIds",
              "value": "[0]",
              "valueType": "list of int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580139512_8076b237",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Felt press_639341623580139061_858ec3c4\",\"inputPortIndex\":0,\"outputRootId\":\"Splitter_639341623580133907_123a6910\",\"outputPortIndex\":1}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "pass_through",
          "id": "Pass-through_639341623580143586_88811266",
          "position": {
            "x": 20,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "ProductHolder",
              "memberName": "productId",
              "value": "-1",
              "valueType": "int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580144091_13017d6c",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Pass-through_639341623580143586_88811266\",\"inputPortIndex\":0,\"outputRootId\":\"Felt press_639341623580139061_858ec3c4\",\"outputPortIndex\":1}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "sell_container",
          "id": "Sell bin_639341623580150581_34de84e1",
          "position": {
            "x": 0,
            "y": 0,
            "z": -24.5
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "ProductSellContainer",
              "memberName": "held",
              "value": "[1]",
              "valueType": "list of int"
            },
            {
              "componentType": "ProductSellContainer",
              "memberName": "earned",
              "value": "15",
              "valueType": "int"
            },
            {
              "componentType": "ProductSellContainer",
              "memberName": "total",
              "value": "5",
              "valueType": "int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580151197_b17edff5",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Sell bin_639341623580150581_34de84e1\",\"inputPortIndex\":0,\"outputRootId\":\"Pass-through_639341623580143586_88811266\",\"outputPortIndex\":1}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "turret",
          "id": "Turret_639341623580155782_7f237203",
          "position": {
            "x": 19.600002,
            "y": 0.0010000467,
            "z": -20.4
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [],
          "active": true
        }
      ]
    }
  ],
  "global": {
    "objects": []
  }
})yard";

// The older world save, which differs from Save only in the day timer: 33.09807 here against
// 35.579346 there, about 2.5 seconds earlier. The bin is the same in both, with one product held,
// a total of 5 and 15 earned, so falling back from one save to the other does not change what the
// yard is worth. A change to the line or the bin must be made in both texts to keep this true.
// Everything between the delimiters is file content, so a comment placed inside would become part
// of the JSON.
inline constexpr const char* SaveBackup = R"yard({
  "version": 2,
  "scenes": [
    {
      "buildIndex": 2,
      "objects": [
        {
          "id": "day_night",
          "members": [
            {
              "componentType": "DayNightCycle",
              "memberName": "Phase",
              "value": "0",
              "valueType": "DayNightPhase"
            },
            {
              "componentType": "DayNightCycle",
              "memberName": "timer",
              "value": "33.09807",
              "valueType": "float"
            }
          ]
        },
        {
          "id": "flyer_catch",
          "members": [
            {
              "componentType": "FlyCameraController",
              "memberName": "holdingCatch",
              "value": "false",
              "valueType": "bool"
            }
          ]
        },
        {
          "id": "old_churn",
          "members": [
            {
              "componentType": "StagedProcessingStation",
              "memberName": "state",
              "value": "0",
              "valueType": "StationState"
            }
          ]
        }
      ],
      "spawned": [
        {
          "prefabKey": "fluff_spinner",
          "id": "Fluff spinner_639341623580124246_ec36c9b3",
          "position": {
            "x": -34,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "RecipeMachine",
              "memberName": "outputs",
              "value": "[]",
              "valueType": "list of int"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "timer",
              "value": "0.17",
              "valueType": "float"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "currentRecipe",
              "value": "0",
              "valueType": "int"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "inputIds",
              "value": "[]",
              "valueType": "list of int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "pass_through",
          "id": "Pass-through_639341623580125999_c8c9f596",
          "position": {
            "x": -20.5,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "ProductHolder",
              "memberName": "productId",
              "value": "-1",
              "valueType": "int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580126711_51077c92",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Pass-through_639341623580125999_c8c9f596\",\"inputPortIndex\":0,\"outputRootId\":\"Fluff spinner_639341623580124246_ec36c9b3\",\"outputPortIndex\":0}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "splitter",
          "id": "Splitter_639341623580133907_123a6910",
          "position": {
            "x": -7,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "AlternatingProductSplitter",
              "memberName": "queued",
              "value": "{\"a\":[],\"b\":[]}",
              "valueType": "record"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580134708_cfc901de",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Splitter_639341623580133907_123a6910\",\"inputPortIndex\":0,\"outputRootId\":\"Pass-through_639341623580125999_c8c9f596\",\"outputPortIndex\":1}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "press",
          "id": "Felt press_639341623580139061_858ec3c4",
          "position": {
            "x": 6.5,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "RecipeMachine",
              "memberName": "outputs",
              "value": "[]",
              "valueType": "list of int"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "timer",
              "value": "0.57",
              "valueType": "float"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "currentRecipe",
              "value": "0",
              "valueType": "int"
            },
            {
              "componentType": "RecipeMachine",
              "memberName": "inputIds",
              "value": "[0]",
              "valueType": "list of int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580139512_8076b237",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Felt press_639341623580139061_858ec3c4\",\"inputPortIndex\":0,\"outputRootId\":\"Splitter_639341623580133907_123a6910\",\"outputPortIndex\":1}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "pass_through",
          "id": "Pass-through_639341623580143586_88811266",
          "position": {
            "x": 20,
            "y": 0,
            "z": -34
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "ProductHolder",
              "memberName": "productId",
              "value": "-1",
              "valueType": "int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580144091_13017d6c",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Pass-through_639341623580143586_88811266\",\"inputPortIndex\":0,\"outputRootId\":\"Felt press_639341623580139061_858ec3c4\",\"outputPortIndex\":1}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "sell_container",
          "id": "Sell bin_639341623580150581_34de84e1",
          "position": {
            "x": 0,
            "y": 0,
            "z": -24.5
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [
            {
              "componentType": "ProductSellContainer",
              "memberName": "held",
              "value": "[1]",
              "valueType": "list of int"
            },
            {
              "componentType": "ProductSellContainer",
              "memberName": "earned",
              "value": "15",
              "valueType": "int"
            },
            {
              "componentType": "ProductSellContainer",
              "memberName": "total",
              "value": "5",
              "valueType": "int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341623580151197_b17edff5",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 0
          },
          "scale": {
            "x": 0,
            "y": 0,
            "z": 0
          },
          "members": [
            {
              "componentType": "SplineConveyor",
              "memberName": "linkRecord",
              "value": "{\"inputRootId\":\"Sell bin_639341623580150581_34de84e1\",\"inputPortIndex\":0,\"outputRootId\":\"Pass-through_639341623580143586_88811266\",\"outputPortIndex\":1}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "turret",
          "id": "Turret_639341623580155782_7f237203",
          "position": {
            "x": 19.600002,
            "y": 0.0010000467,
            "z": -20.4
          },
          "rotation": {
            "x": 0,
            "y": 0,
            "z": 0,
            "w": 1
          },
          "scale": {
            "x": 1,
            "y": 1,
            "z": 1
          },
          "members": [],
          "active": true
        }
      ]
    }
  ],
  "global": {
    "objects": []
  }
})yard";

// The newer preferences, with the sale already counted: 1254 coins in the wallet and 20 earned by
// the bin, each 5 more than in the backup. Neither world save knows of that sale, as both still
// have the product in the bin and 15 earned. Taken together with either of them, these preferences
// count the same 5 coins twice: 1254 in the wallet and 5 in the bin make 1259, where the world's
// own moment is worth 1249 + 5 = 1254. The gap between 20 here and 15 in the world is what shows
// the mismatch.
inline constexpr const char* Preferences = R"yard({
  "#digest": "0ff8282249e547aa",
  "progress.level": 2,
  "sales.Sell bin_639341623580150581_34de84e1.earned": 20,
  "scene2.hintStep": 9,
  "scene2.unlocked": "",
  "store.owned": "",
  "view.historyCount": 0,
  "view.mainMode": 2,
  "view.mode": 2,
  "view.page": "",
  "view.unlocked": 1,
  "wallet.money": 1254.0
})yard";

// The older preferences, from before the last sale. Their 15 earned equals the bin's earned member
// in both world saves, so this is the text that belongs to the same moment as the world. Apart
// from the wallet, the bin's earnings and the digest, the entries are the same as in Preferences,
// including the level and the hint step, so those cannot be used to tell which of the two was
// read. The scene2 keys carry the same number as the buildIndex of the saved scene.
inline constexpr const char* PreferencesBackup = R"yard({
  "#digest": "6d573fe8ea1ce82c",
  "progress.level": 2,
  "sales.Sell bin_639341623580150581_34de84e1.earned": 15,
  "scene2.hintStep": 9,
  "scene2.unlocked": "",
  "store.owned": "",
  "view.historyCount": 0,
  "view.mainMode": 2,
  "view.mode": 2,
  "view.page": "",
  "view.unlocked": 1,
  "wallet.money": 1249.0
})yard";

// The wallet that fits the saved world, equal to wallet.money in PreferencesBackup. Preferences
// holds Coins + InTheBin, 1249 + 5 = 1254, so a new amount here means editing both texts. Whole
// numbers of this size are exact in a float, so comparing for equality is sound.
inline constexpr float Coins = 1249;
// Matches the bin's total member in both saves, which comes from the single product in held. It is
// also the step between the two preferences texts, in the wallet (1249 to 1254) and in the bin's
// earnings (15 to 20), so all three have to move together.
inline constexpr int InTheBin = 5;
/// What the bin had earned when the world was saved; the preferences counted one sale more.
inline constexpr int Earned = 15;
// Built from "sales.", the full id of the bin object and ".earned". Under this key Preferences
// holds 20 and PreferencesBackup holds 15. The id, with its space and its suffix, has to match
// character for character in both preferences texts and in both saves, where it appears twice: as
// the bin's own id and as the inputRootId of the last belt. If only some of these were changed,
// the key would find no entry or the belt would point at a bin that is not there.
inline constexpr const char* SalesKey = "sales.Sell bin_639341623580150581_34de84e1.earned";

}  // namespace cw::EarlierCrash
