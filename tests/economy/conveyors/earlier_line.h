/*
 * Holds one saved world as text, for the test that loads a file whose belts have no record of what
 * they carried. The three machines stand 5 apart along x and are named by their ids, and each belt
 * names the two machines it joins by those same ids. The text is read by the save code like any
 * other file, so ids, port numbers and member names have to agree with one another. Changing one
 * id in one place would leave a belt that cannot find its end.
 */
#pragma once

// A line as the version before wrote it, which saved the ends of each belt but not what rode it: a fluff spinner, a
// pass-through and a sell bin with three fluff in it, linked by two belts.

namespace cw::EarlierLine {

// The belts hold a linkRecord and no cargo member, and that absence is what the test is about. A
// linkRecord is JSON written as a string inside JSON, so its backslashes belong to the saved text,
// and the raw string keeps C++ from reading them as escapes. Port numbers count the inputs and
// outputs of a machine together: the pass-through takes from the first belt at port 0 and gives to
// the second at port 1, while the spinner gives at port 0. The bin's total of 3 is what the test
// looks for after loading. Both belts have a position, rotation and scale of zeros, so their
// course has to come from the machines they join.
inline constexpr const char* Save = R"line({
  "version": 1,
  "scenes": [
    {
      "buildIndex": 20,
      "objects": [],
      "spawned": [
        {
          "prefabKey": "fluff_spinner",
          "id": "Fluff spinner_639341778121872427_0513ee13",
          "position": {
            "x": 0,
            "y": 0,
            "z": 0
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
              "value": "0.11666694",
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
          "id": "Pass-through_639341778121888218_1b8f4c85",
          "position": {
            "x": 5,
            "y": 0,
            "z": 0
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
          "prefabKey": "sell_container",
          "id": "Sell bin_639341778121919719_520df93d",
          "position": {
            "x": 10,
            "y": 0,
            "z": 0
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
              "value": "[0,0,0]",
              "valueType": "list of int"
            },
            {
              "componentType": "ProductSellContainer",
              "memberName": "earned",
              "value": "0",
              "valueType": "int"
            },
            {
              "componentType": "ProductSellContainer",
              "memberName": "total",
              "value": "3",
              "valueType": "int"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341778121923768_1d8182c0",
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
              "value": "{\"inputRootId\":\"Pass-through_639341778121888218_1b8f4c85\",\"inputPortIndex\":0,\"outputRootId\":\"Fluff spinner_639341778121872427_0513ee13\",\"outputPortIndex\":0}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        },
        {
          "prefabKey": "belt",
          "id": "Belt_639341778121926455_63460eda",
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
              "value": "{\"inputRootId\":\"Sell bin_639341778121919719_520df93d\",\"inputPortIndex\":0,\"outputRootId\":\"Pass-through_639341778121888218_1b8f4c85\",\"outputPortIndex\":1}",
              "valueType": "ConveyorLinkRecord"
            }
          ],
          "active": true
        }
      ]
    }
  ],
  "global": {
    "objects": []
  },
  "generation": 1,
  "digest": "ea4c949d106a9ce5"
})line";

}  // namespace cw::EarlierLine
