/*
 * Parses the run-list input script into InputRun records and answers which input a given frame
 * gets. ReadInputScript only loads the file and passes its text to ParseInputScript, which works
 * line by line. InputForFrame rescans the runs from the start on every call. NextFrameInput keeps
 * a playhead and must be called once per frame, in order, from a fresh InputPlayhead. Both give
 * the same input for the same frame.
 */
#include "tools/headless/input_script.h"

#include <fstream>
#include <sstream>

#include "shell/whole_number.h"

bool ParseInputScript(const std::string& text, const std::string& name, std::vector<InputRun>* runs,
                      std::string* error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        auto hash = line.find('#');
        // Everything from '#' on is dropped, so a line holding only a comment becomes blank and is
        // skipped below.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<long long> fields;
        std::string word;
        bool ok = true;
        while (words >> word) {
            long long v;
            // Stops at the first word that is not a whole number; that word is named in the error.
            if (!ParseWholeNumber(word, &v)) {
                ok = false;
                break;
            }
            fields.push_back(v);
        }
        std::string where = name + ":" + std::to_string(lineNo) + ": ";
        if (!ok) {
            *error = where + "'" + word + "' is not a number";
            return false;
        }
        if (fields.empty()) continue;
        if (fields.size() != 2 && fields.size() != 6) {
            *error = where + "expected COUNT PADMASK [MX MY BUTTONS WHEEL]";
            return false;
        }
        // Counts above 100000000 and pad masks beyond 32 bits are refused before the narrowing
        // casts below.
        if (fields[0] < 0 || fields[0] > 100000000 || fields[1] < 0 || fields[1] > 0xFFFFFFFFll) {
            *error = where + "count or pad mask out of range";
            return false;
        }
        InputRun run;
        run.frames = static_cast<int>(fields[0]);
        run.pad = static_cast<uint32_t>(fields[1]);
        if (fields.size() == 6) {
            run.mouseX = static_cast<int>(fields[2]);
            run.mouseY = static_cast<int>(fields[3]);
            run.mouseButtons = static_cast<int>(fields[4]);
            run.wheel = static_cast<int>(fields[5]);
        } else if (!runs->empty()) {  // the mouse stays where it was
            run.mouseX = runs->back().mouseX;
            run.mouseY = runs->back().mouseY;
        }
        runs->push_back(run);
    }
    return true;
}

bool ReadInputScript(const std::string& path, std::vector<InputRun>* runs, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot read the input script";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseInputScript(text.str(), path, runs, error);
}

// Adds up run lengths as it goes. With runs of 10 and 5 frames, frame 12 falls in the second run
// (start 10). Frame 15 lies past both runs and gets no pad or buttons, only the mouse position of
// the last run. A zero-frame run never covers a frame, but its mouse position is still taken.
FrameInput InputForFrame(const std::vector<InputRun>& runs, long frame) {
    FrameInput input;
    long start = 0;
    for (const auto& run : runs) {
        input.mouseX = run.mouseX;
        input.mouseY = run.mouseY;
        if (frame < start + run.frames) {
            input.pad = run.pad;
            input.mouseButtons = run.mouseButtons;
            // In the example above, frame 10 gets the second run's wheel notches and frames 11 to
            // 14 get 0.
            input.wheel = frame == start ? run.wheel : 0;
            return input;
        }
        start += run.frames;
    }
    return input;
}

FrameInput NextFrameInput(const std::vector<InputRun>& runs, InputPlayhead* head) {
    // Steps past used-up runs, including zero-frame ones, and keeps each one's mouse position, so
    // that past the end the last run's position is still held.
    while (head->run < runs.size() && head->frameInRun >= runs[head->run].frames) {
        head->mouseX = runs[head->run].mouseX;
        head->mouseY = runs[head->run].mouseY;
        ++head->run;
        head->frameInRun = 0;
    }
    FrameInput input;
    input.mouseX = head->mouseX;
    input.mouseY = head->mouseY;
    // When every run is used up, only the held mouse position is returned and the playhead stays
    // where it is.
    if (head->run == runs.size()) return input;
    const InputRun& run = runs[head->run];
    input.pad = run.pad;
    input.mouseX = run.mouseX;
    input.mouseY = run.mouseY;
    input.mouseButtons = run.mouseButtons;
    input.wheel = head->frameInRun == 0 ? run.wheel : 0;
    ++head->frameInRun;
    return input;
}

// The sum of all run lengths, which is the frame count a replay plays when none is given.
long InputFrameCount(const std::vector<InputRun>& runs) {
    long frames = 0;
    for (const auto& run : runs) frames += run.frames;
    return frames;
}
