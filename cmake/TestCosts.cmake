# What TestEntries.cmake needs to know about particular suites.

# Suites whose cases each get a ctest entry of their own: each case plays the whole program for
# minutes, so running them side by side on the jobs beats one process running them in turn.
set(HF_TESTS_PER_CASE
    Runs/ProgramRunTest
    ExtremeTables/ExtremeTablesRunTest
    ExtremeServer/ExtremeServerRunTest
    ProgramDataTest
    Shards/MoneyPurchaseModelTest)

# Rough seconds of an entry under the sanitizers ("suite=seconds"; for a suite above, the seconds of
# each of its cases, or "suite.case=seconds" for one case). ctest starts the costliest entries
# first, so the long ones run beside the many short ones instead of forming a tail at the end;
# entries not named here cost a fifth of a second per case. Once ctest has run in a build folder, it
# orders by the times it measured instead.
set(HF_TEST_COSTS
    Runs/ProgramRunTest=130
    # The cases that play the returning player's run twice more.
    Runs/ProgramRunTest.TheNewcomersRunAndTheReturningPlayersRunPlayWithoutAFailedStep/OutsideTheFestivals=190
    Runs/ProgramRunTest.TheNewcomersRunAndTheReturningPlayersRunPlayWithoutAFailedStep/InTheDressageWeeklyRest=190
    Runs/ProgramRunTest.TheNewcomersRunAndTheReturningPlayersRunPlayWithoutAFailedStep/OnTheSixteenthOfJanuary=190
    ProgramDataTest=10
    ProgramDataTest.TheScriptedRunPlaysThroughTouchesAndSendsEveryTrackingStepOnce=70
    ProgramDataTest.KillsDuringBootAndSavesLeaveSoundFilesAndACleanNextStart=30
    # Each case plays the newcomer's and the returning player's runs on its own copy of the tables.
    ExtremeTables/ExtremeTablesRunTest=150
    # Each case plays the newcomer's and the returning player's runs against the game server.
    ExtremeServer/ExtremeServerRunTest=150
    # Each case plays a quarter of the purchase model's sequences.
    Shards/MoneyPurchaseModelTest=75
    # The newcomer's and the returning player's runs against both local servers.
    PlantedSecretsRunTest=160
    SceneTableTest=30
    MoneyInvariantTest=45
    SpritePathsTest=30
    PicnicTest=25
    CompSceneRunTest=22
    LoopbackHttpServer=15)

# Memory an entry holds at its peak, in tenths of a gigabyte ("suite=tenths", or "suite.case=tenths"),
# with HF_TEST_MEMORY_DEFAULT for the rest. Under the sanitizers a test process linking the game
# holds about 0.5-1 GB of its own; an entry that plays the whole program adds the program's 1-1.4 GB
# and, for some, the local servers. `make test` hands ctest the machine's free memory in the same
# tenths (scripts/test-memory.sh), so entries wait for memory as well as for a job: fifteen
# whole-program entries side by side outgrow a 24 GB machine and the kernel kills them.
set(HF_TEST_MEMORY_DEFAULT 8)
set(HF_TEST_MEMORY
    Runs/ProgramRunTest=20
    ExtremeTables/ExtremeTablesRunTest=20
    ExtremeServer/ExtremeServerRunTest=22
    PlantedSecretsRunTest=24
    ProgramDataTest=20
    MoneyInvariantTest=14
    Shards/MoneyPurchaseModelTest=14
    SceneTableTest=14
    test_game_competition=16
    test_framework_net=12)
