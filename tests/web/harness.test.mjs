// The harness's waits, without a browser: each ends by its deadline, a check that never answers
// included, and says what it waited for and what it saw last.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { settles, until } from './harness.mjs';

const never = () => new Promise(() => {});
const ms = 50;

// [name, wait, the failure it ends in]
const rows = [
  ['until: a check that never answers', () => until(never, 'the hung check', ms), /waiting for the hung check: a check still unanswered 50 ms after the deadline of 50 ms/],
  ['until: a check that answers nothing', () => until(() => undefined, 'nothing', ms), /^timed out after 50 ms waiting for nothing$/],
  ['until: a check that throws, its last error told', () => until(() => { throw new Error('no node'); }, 'a node', ms), /^timed out after 50 ms waiting for a node: no node$/],
  ['until: a check that hangs after throwing', () => {
    let calls = 0;
    return until(() => (++calls === 1 ? Promise.reject(new Error('first')) : never()), 'the second', ms);
  }, /a check still unanswered .*; before, first$/],
  ['settles: an observation that never answers', () => settles(never, 1, 'the hung value', ms), /^the hung value: an observation still unanswered 50 ms after the deadline of 50 ms$/],
  ['settles: an observation that hangs after an answer', () => {
    let calls = 0;
    return settles(() => (++calls === 1 ? 2 : never()), 1, 'the value', ms);
  }, /an observation still unanswered .*; it last gave 2$/],
  ['settles: another value, its difference shown', () => settles(() => 2, 1, 'the value', ms), /^the value \(after 50 ms\)\n.*\n\n2 !== 1/s],
  ['settles: an observation that throws fails at once', () => settles(() => { throw new Error('gone'); }, 1, 'the value', ms), /^gone$/],
];

for (const [name, wait, failure] of rows) {
  test(name, { timeout: 30000 }, async () => {
    await assert.rejects(wait, { message: failure });
  });
}

test('until and settles give back what they waited for', { timeout: 30000 }, async () => {
  let calls = 0;
  assert.equal(await until(async () => (++calls < 3 ? undefined : 'ready'), 'the third call', 10000), 'ready');
  assert.deepEqual(await settles(async () => ({ n: Math.min(++calls, 5) }), { n: 5 }, 'five', 10000), { n: 5 });
});
