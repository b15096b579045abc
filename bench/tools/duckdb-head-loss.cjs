// DuckDB computing the head loss of every row of a table, as korvale-batch does:
// h = 10.67 × n² × (Q² ÷ 10⁶) × L ÷ D^5.333 in the same order of operations, D
// narrowed to single precision. Prints the query's own time in seconds.
// Usage: NODE_PATH=.../node_modules node duckdb-head-loss.cjs INPUT.csv OUTPUT.csv THREADS
const { DuckDBInstance } = require('@duckdb/node-api');

async function main() {
  const [input, output, threads] = process.argv.slice(2);
  const quoted = (path) => "'" + path.replaceAll("'", "''") + "'";
  const instance = await DuckDBInstance.create(':memory:', { threads: String(threads) });
  const connection = await instance.connect();
  const start = performance.now();
  await connection.run(
    `COPY (SELECT *, 10.67 * n * n * (Q * Q / 1000000) * L / pow(CAST(CAST(D AS FLOAT) AS DOUBLE), 5.333) AS h ` +
      `FROM read_csv(${quoted(input)})) TO ${quoted(output)} (HEADER)`);
  console.log(((performance.now() - start) / 1000).toFixed(3));
}

main().catch((error) => {
  console.error(`duckdb-head-loss: ${error.message}`);
  process.exit(2);
});
